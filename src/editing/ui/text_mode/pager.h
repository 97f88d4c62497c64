// Shows a long text on the text screen a page at a time, and prints it.
#pragma once

#include <string>
#include <string_view>

namespace tessel {

/// Page Up and Down, the arrow keys, Home and End move; F10 prints; Escape leaves, with the text screen still
/// on.
void vdu_pager_show(std::string_view title, std::string_view text);

/// The text as F10 prints it: on numbered pages with a heading each, parted by form feeds.
std::string vdu_pager_printout(std::string_view title, std::string_view text, int lines_per_page);

/// Prints rows of the text screen, after the print dialog.
void vdu_print_screen(int first_row, int last_row, std::string_view title);

} // namespace tessel
