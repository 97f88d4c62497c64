// The texts that the Futurenet import writes on the text screen, each in its place and colour.
#pragma once

#include "graphics/text_screen.h"

namespace tessel::futurenet {

constexpr int progress_row = 9;
constexpr int prompt_row = 23;
constexpr int bottom_row = 24;
constexpr int first_table_row = 6;
constexpr int table_rows_shown = 16;

/// Pauses, in tenths of a second.
constexpr int short_pause = 20;
constexpr int long_pause = 50;

void write_at(Point cell, TextAttribute attribute, std::string_view text);
void write_centred(int row, TextAttribute attribute, std::string_view text);

/// Clears the screen first.
void show_title(std::string_view title);
/// Replaces the row with a message in red.
void show_notice(std::string_view text, int row = bottom_row);
/// Clears the screen and writes the lines above a table. The job's name follows `title`, and `ending` that.
void show_table_heading(std::string_view title, std::string_view ending, std::string_view columns);

bool ask_yes_no(std::string_view question);

/// Prints the same heading with the lines of the whole table.
void print_table(std::string_view title, std::string_view columns, std::string_view lines);

} // namespace tessel::futurenet
