/*
 * Shows a report as screen rows in a loop that draws a page, waits for a key and moves the top
 * row, and lays the same text out in pages for the printer. The screen works on rows cut to its
 * width, the printout on whole lines, so the two break differently.
 */
#include "editing/ui/text_mode/pager.h"

#include "database/job.h"
#include "graphics/input.h"
#include "graphics/text_screen.h"
#include "graphics/text_sink.h"
#include "platform/report_text.h"
#include "platform/text.h"
#include "shell/reports/text_printer.h"

#include <algorithm>
#include <vector>

namespace tessel {

namespace {

constexpr int heading_lines = 4;
constexpr int footing_lines = 4;
constexpr int lines_shown = 19;
constexpr std::size_t columns_shown = vdu_columns - 1;

std::string heading(std::string_view title)
{
    return strprintf("%s:- %s", std::string(title).c_str(), job_display_name().c_str());
}

/// A line too long for the screen goes on in the next row.
std::vector<std::string_view> screen_rows(std::string_view text)
{
    // The rows are views into the text, which must outlive them.
    std::vector<std::string_view> rows;
    for (std::string_view line : split_lines(text)) {
        // With 79 columns a line of 200 gives 79, 79 and 42; a line of exactly 79 gives one row,
        // and an empty line an empty row.
        for (; line.size() > columns_shown; line.remove_prefix(columns_shown))
            rows.push_back(line.substr(0, columns_shown));
        rows.push_back(line);
    }
    return rows;
}

void vdu_pager_page(std::string_view title, const std::vector<std::string_view>& rows, int top)
{
    vdu_text_on();
    vdu_set_attr(TextAttribute::dark_blue);
    ui_write(ui_report_header());
    vdu_set_attr(TextAttribute::dark_red);
    ui_write(heading(title).substr(0, columns_shown));
    vdu_set_attr(TextAttribute::black);
    vdu_set_cursor(0, heading_lines);
    for (int row = top; row < top + lines_shown && row < std::ssize(rows); ++row)
        ui_puts(rows[row]);
    vdu_set_cursor(0, vdu_rows - 1);
    ui_write("F10 to Print, ESC to exit");
}

int top_after(KeyCode key, int top, int row_count)
{
    // With 30 rows, Page Down goes from 0 to 19 and stops there with 11 rows showing, while End
    // goes to 11 and fills the screen.
    const bool more_below = top + lines_shown < row_count;
    switch (key) {
    case key_page_down:
        return more_below ? top + lines_shown : top;
    case key_page_up:
        return std::max(top - lines_shown, 0);
    case key_down:
        return more_below ? top + 1 : top;
    case key_up:
        return std::max(top - 1, 0);
    case key_home:
        return 0;
    case key_end:
        return std::max(row_count - lines_shown, 0);
    default:
        return top;
    }
}

void vdu_pager_print(std::string_view title, std::string_view text)
{
    ui_print_text(title, [&](int lines_per_page) { return vdu_pager_printout(title, text, lines_per_page); });
}

} // namespace

void vdu_pager_show(std::string_view title, std::string_view text)
{
    const std::vector<std::string_view> rows = screen_rows(text);
    for (int top = 0;;) {
        vdu_pager_page(title, rows, top);
        const KeyCode key = vdu_getkey();
        if (key == key_escape)
            return;
        if (key == key_f10)
            vdu_pager_print(title, text);
        top = top_after(key, top, static_cast<int>(rows.size()));
    }
}

std::string vdu_pager_printout(std::string_view title, std::string_view text, int lines_per_page)
{
    // A printer page of 66 lines leaves 58 for text. At least 1, since the count is divided by
    // this below.
    const int text_lines = std::max(lines_per_page - heading_lines - footing_lines, 1);
    std::string printout;
    int count = 0;
    for (const std::string_view line : split_lines(text)) {
        // Runs only when a line follows, so with 58 to a page, 58 lines make one page and not two.
        if (count % text_lines == 0) {
            const std::string page_number = strprintf("Page. %-2.2d", count / text_lines + 1);
            printout += (count > 0 ? "\f" : "") + ui_report_header();
            // The heading is cut at 60 characters and padded to 69, so the page number starts in
            // the same column on each page.
            printout += strprintf("%-69.60s%s\n\n", heading(title).c_str(), page_number.c_str());
        }
        printout.append(line) += '\n';
        ++count;
    }
    return printout;
}

void vdu_print_screen(int first_row, int last_row, std::string_view title)
{
    std::string text;
    // Clamped, so rows off the screen are left out.
    for (int row = std::max(first_row, 0); row <= std::min(last_row, vdu_rows - 1); ++row)
        text += vdu_row_text(row) + '\n';
    ui_print_text(title, text);
}

} // namespace tessel
