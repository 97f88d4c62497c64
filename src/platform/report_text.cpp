#include "platform/report_text.h"

#include "platform/text.h"

#include <algorithm>

namespace tessel {
namespace {

std::string printed_line(std::string_view text)
{
    constexpr size_t columns = 200;
    constexpr size_t tab_columns = 4;
    std::string line(columns, ' ');
    size_t column = 0;
    for (const char character : text) {
        if (character == '\t')
            column += tab_columns - column % tab_columns;
        else if (character == '\r')
            column = 0;
        else if (column < columns)
            line[column++] = character;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

} // namespace

std::string ui_report_header(std::time_t when)
{
    std::tm date{};
    localtime_r(&when, &date);
    return strprintf("Kadmoor Tessel System -------------------------------------- Date : %02d/%02d/%-2d\n\n",
                     date.tm_mday, date.tm_mon + 1, date.tm_year % 100);
}

std::vector<ReportPage> report_pages(std::string_view text, int lines_per_page)
{
    std::vector<ReportPage> pages;
    for (const std::string_view section : split_words(text, "\f")) {
        int line_number = 0;
        for (const std::string_view line : split_lines(section)) {
            if (line_number++ % std::max(lines_per_page, 1) == 0)
                pages.emplace_back();
            pages.back().push_back(printed_line(line));
        }
    }
    return pages;
}

} // namespace tessel
