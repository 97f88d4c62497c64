// Reports are plain text that logic builds in a string. This is how they begin and how they fall into pages.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// The banner line, ending in the local date, and a blank line.
std::string ui_report_header(std::time_t when = std::time(nullptr));

using ReportPage = std::vector<std::string>;

/// The text as a line printer would set it: tabs, carriage returns and form feeds obeyed, lines cut
/// at 200 columns and without trailing spaces.
std::vector<ReportPage> report_pages(std::string_view text, int lines_per_page);

} // namespace tessel
