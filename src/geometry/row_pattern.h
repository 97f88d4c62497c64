// The connection order for power nets that favours long straight rails over the shortest links.
#pragma once

#include "geometry/spanning_tree.h"

namespace tessel {

enum class RowDirection { horizontal, vertical };

/// The n - 1 links that join the points: where they crowd into rows these are chained along their length, the
/// rows are joined to each other, and the points left over are hung on by the spanning tree, which tells
/// `progress`.
std::vector<SpanPair> geo_row_pattern(std::span<const SpanPoint> points, RowDirection direction,
                                      const SpanProgress& progress = {});

} // namespace tessel
