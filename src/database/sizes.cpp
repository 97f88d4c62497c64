/*
 * Finds a drill's heat relief by searching all rows but the last, which a miss returns.
 */
#include "database/sizes.h"

#include <algorithm>

namespace tessel {

const HeatRelief& heat_relief_for_drill(const HeatReliefTable& table, int32_t drill)
{
    return *std::find_if(table.begin(), table.end() - 1, [&](const HeatRelief& row) {
        return row.min_drill <= drill && drill <= row.max_drill;
    });
}

} // namespace tessel
