/*
 * Breaks plain text into pages and paints it on a printer in a fixed-pitch font, shrunk where
 * needed to fit the widest line. Printing through the dialog calls the paged text twice: once
 * without a limit, to choose the font, then with the page length that font gives. print_text_on
 * works out font and page length again from the text it receives, so the two agree as long as
 * paging leaves the widest line unchanged.
 */
#include "shell/reports/text_printer.h"

#include "graphics/drawing.h"
#include "platform/report_text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_text.h"
#include "shell/printer.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <climits>

namespace tessel {
namespace {

constexpr int margin_columns = 2;
constexpr int margin_lines = 1;

int widest_line(std::string_view text)
{
    size_t widest = 0;
    for (const ReportPage& page : report_pages(text, INT_MAX))
        for (const std::string& line : page)
            widest = std::max(widest, line.size());
    return static_cast<int>(widest);
}

/// The usual size, or as much smaller as it takes to keep the widest line on the paper.
QFont font_for(std::string_view text, const QPrinter& printer)
{
    constexpr double usual_points = 10;
    QFont font = fixed_pitch_font();
    // Unhinted advances grow in step with the point size, which the proportional shrink below
    // relies on.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(usual_points);
    const double needed =
        (widest_line(text) + 2 * margin_columns) * QFontMetricsF(font, &printer).horizontalAdvance('0');
    // With 100 columns of text, 104 with the margins, on paper 78 columns wide at 10 points, the
    // size becomes 10 * 78 / 104 = 7.5.
    if (needed > printer.width())
        font.setPointSizeF(usual_points * printer.width() / needed);
    return font;
}

int lines_per_page(const QFont& font, const QPrinter& printer)
{
    // The cast drops a partial line: room for 66.8 lines counts as 66, and the two margin lines
    // leave 64 for text.
    return static_cast<int>(printer.height() / QFontMetricsF(font, &printer).height()) - 2 * margin_lines;
}

} // namespace

bool ui_print_text(std::string_view title, std::string_view text)
{
    return ui_print_text(title, [text](int) { return std::string(text); });
}

bool ui_print_text(std::string_view title, const PagedText& paged_text)
{
    constexpr size_t longest_title = 49;
    QPrinter& printer = ui_printer();
    if (!ui_ask_to_print(title.substr(0, longest_title)))
        return false;

    const QFont font = font_for(paged_text(INT_MAX), printer);
    const auto printed = print_text_on(printer, paged_text(lines_per_page(font, printer)));
    if (printed)
        graf_bell();
    else
        show_error(printed.reason(), "Tessel Error");
    return static_cast<bool>(printed);
}

Result<> print_text_on(QPrinter& printer, std::string_view text)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return Failure{"Cannot start printing"};
    painter.setFont(font_for(text, printer));
    const QFontMetricsF metrics(painter.font(), &printer);
    const double left = margin_columns * metrics.horizontalAdvance('0');

    bool first_page = true;
    for (const ReportPage& page : report_pages(text, lines_per_page(painter.font(), printer))) {
        // The painter begins on the first page by itself, so newPage runs only before the second
        // and later pages.
        if (!std::exchange(first_page, false) && !printer.newPage())
            return Failure{"Printing failed"};
        int row = margin_lines;
        // drawText takes the baseline, hence the ascent; starting at row 1 leaves the top margin
        // blank.
        for (const std::string& line : page)
            painter.drawText(QPointF(left, row++ * metrics.height() + metrics.ascent()), to_qt(line));
    }
    return ui_finish_print(painter, printer);
}

QFont fixed_pitch_font()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace tessel
