// The order in which the pins of a power net are joined, for the rat's nest and the digitiser alike.
#pragma once

#include "database/parameters.h"
#include "geometry/row_pattern.h"

namespace tessel {

inline std::vector<SpanPair> power_connection_order(std::span<const SpanPoint> points, PowerTrackBias bias,
                                                    const SpanProgress& progress = {})
{
    if (bias == PowerTrackBias::unbiased)
        return geo_spanning_tree(points, {}, progress);
    return geo_row_pattern(
        points, bias == PowerTrackBias::horizontal ? RowDirection::horizontal : RowDirection::vertical,
        progress);
}

} // namespace tessel
