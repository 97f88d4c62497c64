/*
 * Draws one framed text box over the picture, remembers the items written in it, and lets the
 * pointer pick one. The functions share the single `popup` object: popup_open saves the pixels
 * beneath and creates it, and popup_close puts them back and destroys it. Cells become pixels in
 * popup_goto, where y grows upwards while rows count downwards. A caller opens the box, adds items
 * and then picks; with no box open, the other calls draw nothing.
 */
#include "editing/ui/text_mode/popup.h"

#include "graphics/drawing.h"
#include "graphics/input.h"
#include "graphics/rubber_band.h"
#include "graphics/saved_area.h"
#include "graphics/screen.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace tessel {

namespace {

constexpr std::size_t most_items = 50;

struct PickItem {
    Point cell;
    int length;
    int value;
};

// The hold lasts as long as the popup object, so it still stands while popup_close restores the
// covered pixels.
struct Popup {
    RepaintHold hold;
    Box box;
    Point text_corner; ///< The top left of the first cell.
    int columns = 0;
    int rows = 0;
    SaveBuffer covered;
    std::vector<PickItem> items;
};

std::unique_ptr<Popup> popup;

void fill(Point low, Point size, ColourIndex colour)
{
    graf_select_colour(colour);
    graf_fill_rect(low, size.x, size.y);
}

// Rows hang below text_corner.y, but the fill starts at its lowest line: with the corner at y 184
// and 16-pixel lines, row 0 covers y 168 to 183.
void clear_rows(int first, int count)
{
    const int line_height = graf_inq_font().line_height;
    fill({popup->box.low.x + 1, popup->text_corner.y - (first + count) * line_height},
         {popup->box.width() - 1, count * line_height}, graf_inq_screen().named.black);
}

void draw_frame(std::string_view title)
{
    const NamedColours& colours = graf_inq_screen().named;
    const Box& box = popup->box;
    fill(box.low, {box.width() + 1, box.height() + 1}, colours.white);
    fill(box.low + Point{1, 1}, {box.width() - 1, box.height() - 1}, colours.black);
    fill({box.low.x + 1, popup->text_corner.y}, {box.width() - 1, graf_inq_font().line_height}, colours.blue);
    graf_select_colour(colours.white);
    popup_goto(0, -1);
    graf_write_string(title);
}

// Needs at least one item, which popup_pick checks. The row decides first, then the distance to
// the closer end of the text: for an item in cells 3 to 6 and a pointer in column 8, the ends are
// 5 and 2 away, so 2 counts. A tie goes to the item added first.
const PickItem& nearest_item(Point pointer)
{
    const GrafFontInfo& font = graf_inq_font();
    const int column = std::clamp((pointer.x - popup->text_corner.x) / font.char_width, 0, popup->columns);
    const int row = std::clamp((popup->text_corner.y - pointer.y) / font.line_height, 0, popup->rows);
    return *std::ranges::min_element(popup->items, {}, [&](const PickItem& item) {
        const int past_start = column - item.cell.x;
        return std::pair(std::abs(row - item.cell.y),
                         std::min(std::abs(past_start), std::abs(past_start - (item.length - 1))));
    });
}

void draw_brackets(const PickItem* item, ColourIndex colour)
{
    if (!item)
        return;
    graf_select_colour(colour);
    popup_goto(item->cell.x - 1, item->cell.y);
    graf_char('[');
    popup_goto(item->cell.x + item->length, item->cell.y);
    graf_char(']');
}

} // namespace

void popup_open(const Box& area, int columns, int rows, std::string_view title)
{
    // An older box has to go first, or its pixels would be saved as part of the picture.
    popup_close();
    const GrafFontInfo& font = graf_inq_font();
    // The two extra columns and rows make room for margins and title: 20 by 5 cells of 8 by 16
    // pixels give 176 by 112. The box's high corner is inclusive, hence the 1 taken off below.
    const Point size{(columns + 2) * font.char_width, (rows + 2) * font.line_height};
    const Point low = area.centre() - Point{size.x / 2, size.y / 2};
    popup = std::make_unique<Popup>();
    popup->box = {low, low + size - Point{1, 1}};
    popup->text_corner = {low.x + font.char_width, popup->box.high.y - font.line_height};
    // A negative count would give std::clamp in nearest_item an upper bound below its lower one.
    popup->columns = std::max(columns, 0);
    popup->rows = std::max(rows, 0);
    popup->covered = graf_save(popup->box);
    graf_set_xor(false);
    draw_frame(title);
    popup_goto(0, 0);
}

bool popup_close()
{
    if (!popup)
        return false;
    graf_restore(popup->covered);
    popup.reset();
    return true;
}

void popup_goto(int column, int row)
{
    const GrafFontInfo& font = graf_inq_font();
    if (popup)
        graf_move(popup->text_corner +
                  Point{column * font.char_width, -row * font.line_height - font.ascent});
}

void popup_clear_row(int row)
{
    const DrawStateScope state;
    if (popup)
        clear_rows(row, 1);
}

void popup_clear()
{
    if (!popup)
        return;
    const Box& box = popup->box;
    fill(box.low + Point{1, 1}, {box.width() - 1, popup->text_corner.y - box.low.y - 1},
         graf_inq_screen().named.black);
    graf_select_colour(graf_inq_screen().named.white);
    popup_goto(0, 0);
}

void popup_add_item(int column, int row, int value, std::string_view text)
{
    if (!popup)
        return;
    // Character by character, so that the text keeps to the cells that the brackets go by.
    popup_goto(column, row);
    for (const char character : text)
        graf_char(character);
    const PickItem item{{column, row}, static_cast<int>(text.size()), value};
    // An item added again at the same cell takes the new length but keeps its first value, so
    // redrawing a row makes no duplicate. Beyond fifty items the text is still written but cannot
    // be picked.
    if (const auto same = std::ranges::find(popup->items, item.cell, &PickItem::cell);
        same != popup->items.end())
        same->length = item.length;
    else if (popup->items.size() < most_items)
        popup->items.push_back(item);
}

int popup_pick(bool inside_only)
{
    if (!popup || popup->items.empty())
        return 0;
    const RubberBandScope tracking;
    graf_set_xor(false);
    const PickItem* bracketed = nullptr;
    for (;;) {
        const PointerEvent pointer = vdu_read_pointer();
        draw_brackets(bracketed, 0);
        // The previous brackets have been drawn over by now, so none are left behind on return.
        // Shrinking the box by 1 makes the frame count as outside.
        if (inside_only && !popup->box.grown(-1).contains(pointer.at))
            return 0;
        bracketed = &nearest_item(pointer.at);
        if (pointer.buttons != 0)
            return bracketed->value;
        draw_brackets(bracketed, graf_inq_screen().named.yellow);
    }
}

} // namespace tessel
