// The window in which a report is read and from which it is printed.
#pragma once

#include <string>
#include <string_view>

namespace tessel {

/// Opens a window of its own and returns at once. The window outlives the module or dialog that opened
/// it, until the user closes it or the program ends. For the banner see platform/report_text.h.
void ui_report_show(std::string_view title, std::string text);

} // namespace tessel
