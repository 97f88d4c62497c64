// A page of 80 by 25 character cells in the view, for the dialogues that are made of plain text.
#pragma once

#include "geometry/point.h"

#include <string>
#include <string_view>

namespace tessel {

inline constexpr int vdu_columns = 80;
inline constexpr int vdu_rows = 25;

enum class TextAttribute { black, dark_blue, dark_red, red };

/// Leaves graphics mode and shows an empty page; screen text goes there and the pointer is read in cells.
void vdu_text_on();
/// Lets the window go blank. graf_mode_on and graf_mode_off end the text screen too.
void vdu_text_off();
bool vdu_is_text();

/// Writes at the cursor, going on in the next row after the last column and scrolling after the last row.
void vdu_put_char(char character);
void vdu_write_string(std::string_view text);
void vdu_set_attr(TextAttribute attribute);
void vdu_clear_eol();

void vdu_set_cursor(int column, int row);
/// These wrap from one edge to the other.
void vdu_cursor_left();
void vdu_cursor_right();
void vdu_cursor_up();
void vdu_cursor_down();
/// Shows or hides the caret at the cursor.
void vdu_caret(bool shown);

/// Move a block of cells by one row; a blank row comes in.
void vdu_scroll_up(int column, int row, int columns, int rows);
void vdu_scroll_down(int column, int row, int columns, int rows);

/// What a row says, without its trailing blanks.
std::string vdu_row_text(int row);

/// The top left corner of a cell in window pixels, y downwards.
Point vdu_cell_to_pixel(Point cell);
/// The cell nearest to a window pixel.
Point vdu_pixel_to_cell(Point pixel);

} // namespace tessel
