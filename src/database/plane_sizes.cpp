/*
 * Works out, for each size index, the antipad and heat relief dimensions from its drill diameter
 * and the relief settings for that drill.
 */
#include "database/plane_sizes.h"

namespace tessel {

PlaneSizes geo_plane_sizes(const SizesTable& sizes, const HeatReliefTable& reliefs)
{
    const auto stored = [](int32_t value) { return value & max_heat_relief_value; };
    PlaneSizes planes;
    for (int index = 0; index < size_index_count; ++index) {
        const int32_t drill = sizes[index].drill;
        const HeatRelief& relief = heat_relief_for_drill(reliefs, drill);
        // Drill 40, track width 20, clearance 10 and channel width 15 give an offset of (60 >> 1)
        // + 10 = 40 and a half extent of 25.
        const int32_t offset = ((drill + stored(relief.track_width)) >> 1) + stored(relief.clearance);
        planes[index] = {.antipad_diameter = drill + 2 * stored(relief.antipad_clearance),
                         .relief_offset = offset,
                         .relief_half_extent = offset - stored(relief.channel_width),
                         .relief_width = stored(relief.track_width)};
    }
    return planes;
}

} // namespace tessel
