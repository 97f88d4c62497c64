/*
 * Compares name and pattern character by character until a '*' accepts the rest.
 */
#include "platform/wildcard.h"

namespace tessel {

bool txt_match_wild(std::string_view name, std::string_view pattern)
{
    for (const char wanted : pattern) {
        if (wanted == '*')
            return true;
        if (name.empty() || (wanted != '?' && wanted != name.front()))
            return false;
        name.remove_prefix(1);
    }
    // Characters left over mean no match: "R1" doesn't match "R12".
    return name.empty();
}

} // namespace tessel
