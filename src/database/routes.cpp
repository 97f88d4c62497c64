/*
 * Compares route entries field by field, because a defaulted comparison would include `marker`.
 */
#include "database/routes.h"

namespace tessel {

bool RouteEntry::operator==(const RouteEntry& other) const
{
    return a == other.a && b == other.b && size_index == other.size_index && power == other.power &&
           net_code == other.net_code;
}

} // namespace tessel
