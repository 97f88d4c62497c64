// The dimensions of the antipads and heat reliefs on a power plane, which follow from the drill diameter.
#pragma once

#include "database/sizes.h"

namespace tessel {

struct PlaneSize {
    int32_t antipad_diameter = 0;
    int32_t relief_offset = 0; ///< From the centre to the middle of each of a heat relief's four fingers.
    int32_t relief_half_extent = 0; ///< Half the length of a finger.
    int32_t relief_width = 0;       ///< The width of a finger.

    bool operator==(const PlaneSize&) const = default;
};
/// By size index.
using PlaneSizes = std::array<PlaneSize, size_index_count>;

PlaneSizes geo_plane_sizes(const SizesTable& sizes, const HeatReliefTable& reliefs);

} // namespace tessel
