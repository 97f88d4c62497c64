/*
 * Keeps one page of character cells in memory and paints it whole into the picture. Starting the
 * text screen empties the page and installs two functions: the text sink, which puts screen text
 * into the cells, and the redraw hook, which paints them. Writing, clearing and scrolling draw
 * nothing themselves: they change the page and ask for a repaint, which comes when events are next
 * dispatched.
 */
#include "graphics/text_screen.h"

#include "graphics/device/screen_device.h"
#include "graphics/layer.h"
#include "graphics/text_sink.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace tessel {

using graf::layer;
using graf::screen_device;

namespace {

constexpr int caret_width = 2;

struct TextCell {
    char character = ' ';
    TextAttribute attribute = TextAttribute::black;
};

struct TextScreen {
    std::array<std::array<TextCell, vdu_columns>, vdu_rows> cells;
    Point cursor{};
    TextAttribute attribute = TextAttribute::black;
    bool caret_shown = false;
};

TextScreen page;

TextCell& cell_at(int column, int row)
{
    return page.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

QColor colour_of(TextAttribute attribute)
{
    switch (attribute) {
    case TextAttribute::dark_blue:
        return Qt::darkBlue;
    case TextAttribute::dark_red:
        return Qt::darkRed;
    case TextAttribute::red:
        return Qt::red;
    default:
        return Qt::black;
    }
}

void paint_cell(QPainter& painter, Point cell)
{
    const GrafFontInfo& font = graf_inq_font();
    const Point corner = vdu_cell_to_pixel(cell);
    const TextCell& content = cell_at(cell.x, cell.y);
    if (content.character != ' ') {
        painter.setPen(colour_of(content.attribute));
        // drawText takes the baseline, hence the ascent. Placing each character by its cell keeps
        // the columns in line whatever the glyph's width.
        painter.drawText(corner.x, corner.y + font.ascent, QString(QChar::fromLatin1(content.character)));
    }
    // Comes after the character, so that the caret lies on top of it. At a pixel ratio of 1.5 it
    // is 3 pixels wide.
    if (page.caret_shown && cell == page.cursor) {
        const int width = qRound(caret_width * screen_device().pixel_ratio());
        painter.fillRect(corner.x, corner.y, width, font.line_height, Qt::black);
    }
}

void vdu_repaint()
{
    QImage& picture = screen_device().picture_to_change();
    if (picture.isNull())
        return;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(screen_device().font().font());
    for (int row = 0; row < vdu_rows; ++row) {
        for (int column = 0; column < vdu_columns; ++column)
            paint_cell(painter, {column, row});
    }
}

/// The page is small, so any change is shown by drawing all of it when events are next dispatched.
void page_changed()
{
    if (vdu_is_text())
        graf_invalidate();
}

void next_row()
{
    page.cursor.x = 0;
    if (page.cursor.y + 1 < vdu_rows)
        ++page.cursor.y;
    else
        vdu_scroll_up(0, 0, vdu_columns, vdu_rows);
}

void step_cursor(int columns, int rows)
{
    // Adding the page size keeps the remainder from going negative: left from column 0 gives (0 -
    // 1 + 80) % 80 = 79, in the same row.
    vdu_set_cursor((page.cursor.x + columns + vdu_columns) % vdu_columns,
                   (page.cursor.y + rows + vdu_rows) % vdu_rows);
}

enum class Scroll { up, down };

// Copies in the order that reads each row before it is overwritten. Scrolling rows 0 to 24 up
// copies row 1 to 0, then 2 to 1, on to 24 to 23, and blanks row 24. A block of one row is just
// blanked, and what lies outside the page is cut off.
void scroll(int column, int row, int columns, int rows, Scroll direction)
{
    const int top = std::max(row, 0);
    const int bottom = std::min(row + rows, vdu_rows) - 1;
    // With an empty range the copying loop would step away from `last` and run off the page.
    if (top > bottom)
        return;
    const int step = direction == Scroll::up ? 1 : -1;
    const int first = direction == Scroll::up ? top : bottom;
    const int last = direction == Scroll::up ? bottom : top;
    for (int x = std::max(column, 0); x < std::min(column + columns, vdu_columns); ++x) {
        for (int y = first; y != last; y += step)
            cell_at(x, y) = cell_at(x, y + step);
        cell_at(x, last).character = ' ';
    }
    page_changed();
}

} // namespace

void vdu_text_on()
{
    page = {};
    // Must come before page_changed, which asks for a repaint only in text mode.
    layer.mode = graf::Mode::text;
    layer.pointer_in_cells = true;
    ui_set_text_sink(vdu_write_string);
    graf_set_clip({});
    graf_set_redraw(vdu_repaint);
    page_changed();
}

void vdu_text_off()
{
    // Once graphics mode has taken over, its redraw hook must stay, so this does nothing.
    if (vdu_is_text())
        graf_mode_off();
}

bool vdu_is_text()
{
    return layer.mode == graf::Mode::text;
}

void vdu_put_char(char character)
{
    if (character == '\n') {
        next_row();
    } else if (character == '\r') {
        page.cursor.x = 0;
    } else {
        cell_at(page.cursor.x, page.cursor.y) = {character, page.attribute};
        // Wraps at once, so the column is never left at 80, which cell_at couldn't take. 80
        // characters from column 0 and then '\n' therefore leave an empty row.
        if (++page.cursor.x == vdu_columns)
            next_row();
    }
    page_changed();
}

void vdu_write_string(std::string_view text)
{
    for (const char character : text)
        vdu_put_char(character);
}

void vdu_set_attr(TextAttribute attribute)
{
    page.attribute = attribute;
}

void vdu_clear_eol()
{
    for (int column = page.cursor.x; column < vdu_columns; ++column)
        cell_at(column, page.cursor.y).character = ' ';
    page_changed();
}

void vdu_set_cursor(int column, int row)
{
    page.cursor = {std::clamp(column, 0, vdu_columns - 1), std::clamp(row, 0, vdu_rows - 1)};
}

void vdu_cursor_left()
{
    step_cursor(-1, 0);
}

void vdu_cursor_right()
{
    step_cursor(1, 0);
}

void vdu_cursor_up()
{
    step_cursor(0, -1);
}

void vdu_cursor_down()
{
    step_cursor(0, 1);
}

void vdu_caret(bool shown)
{
    page.caret_shown = shown;
    page_changed();
}

void vdu_scroll_up(int column, int row, int columns, int rows)
{
    scroll(column, row, columns, rows, Scroll::up);
}

void vdu_scroll_down(int column, int row, int columns, int rows)
{
    scroll(column, row, columns, rows, Scroll::down);
}

std::string vdu_row_text(int row)
{
    std::string text;
    for (int column = 0; column < vdu_columns; ++column)
        text += cell_at(column, std::clamp(row, 0, vdu_rows - 1)).character;
    // In a blank row the search gives npos, and npos + 1 is 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

Point vdu_cell_to_pixel(Point cell)
{
    const GrafFontInfo& font = graf_inq_font();
    return {(cell.x + 1) * font.char_width, (cell.y + 1) * font.line_height};
}

Point vdu_pixel_to_cell(Point pixel)
{
    // Allows for the margin of one cell at the left and top. With characters 8 pixels wide, x from
    // 8 to 15 is column 0 and 16 to 23 is column 1; a pixel in the margin or beyond the page goes
    // to the edge cell.
    const GrafFontInfo& font = graf_inq_font();
    return {std::clamp(pixel.x / font.char_width - 1, 0, vdu_columns - 1),
            std::clamp(pixel.y / font.line_height - 1, 0, vdu_rows - 1)};
}

} // namespace tessel
