// The lines, boxes, arcs and circles in which the readable sources draw outlines and symbols.
#pragma once

#include "database/item.h"
#include "make_data/source_lines.h"

namespace tessel {

/// The numbers in pairs, from `first` on; an odd one at the end is left out.
std::vector<Point> source_points(const std::vector<int32_t>& numbers, size_t first = 0);

/// Adds the shape that a line describes. False when it describes none.
bool read_source_shape(ItemList& graphics, int size_index, std::string_view keyword, SourceWords words);

} // namespace tessel
