// A framed box of text over the picture, with items to pick. One is open at a time.
#pragma once

#include "geometry/point.h"

#include <string_view>

namespace tessel {

/// Opens a box with room for so many characters in the middle of the area.
void popup_open(const Box& area, int columns, int rows, std::string_view title);
/// Puts back what the box covered. False when none was open.
bool popup_close();

/// Moves the current point to a text cell; row 0 lies under the title.
void popup_goto(int column, int row);
void popup_clear_row(int row);
/// Blanks everything below the title, and goes to cell (0, 0) in White.
void popup_clear();

/// Writes the text in the current colour and lets it be picked. The box holds fifty items.
void popup_add_item(int column, int row, int value, std::string_view text);
/// Brackets the item nearest to the pointer until a click, and gives its value.
/// With `inside_only`, 0 as soon as the pointer is outside the box.
int popup_pick(bool inside_only);

} // namespace tessel
