/*
 * Lays groups out as rows of a popup and loops on picks, changing the groups in place, until
 * Continue or a value item ends it. Each item is registered under a number made from its group and
 * index, which the loop takes apart again to find what was picked. Below the groups come a message
 * row, used when a number is edited, and the Continue row. After a choice or an edit, the group is
 * drawn again from its data.
 */
#include "editing/ui/text_mode/popup_form.h"

#include "editing/ui/text_mode/line_input.h"
#include "editing/ui/text_mode/popup.h"
#include "graphics/drawing.h"
#include "platform/scope_exit.h"
#include "platform/text.h"

#include <algorithm>

namespace tessel {

namespace {

// Group 2, index 3 is registered as 203, and 203 / 100 and 203 % 100 give the two back. An index
// must therefore stay below 100.
constexpr int group_stride = 100;
constexpr int continue_value = 0x7fff;
// Column 0 stays free for the opening bracket that popup_pick draws before an item.
constexpr int item_column = 1;
constexpr int number_length = 3;
constexpr std::string_view out_of_range = "Value out of range";

std::string shown_text(const PopupItem& item)
{
    return item.kind == PopupItem::Kind::number ? item.text + strprintf(" %3d", item.value) : item.text;
}

std::string range_text(const PopupItem& field)
{
    return strprintf("Range %d to %d", field.lowest, field.highest);
}

int line_count(const PopupGroup& group)
{
    return static_cast<int>(group.items.size()) + (group.heading.empty() ? 0 : 1);
}

// With groups.size() it gives the row after the last group: a headed group of 3 items and an
// unheaded one of 2 take 4 + 2 rows, so the message goes in row 6 and Continue in row 7.
int first_row(std::span<const PopupGroup> groups, std::size_t group)
{
    int row = 0;
    for (const PopupGroup& before : groups.first(group))
        row += line_count(before);
    return row;
}

int item_row(std::span<const PopupGroup> groups, std::size_t group, int index)
{
    return first_row(groups, group) + (groups[group].heading.empty() ? 0 : 1) + index;
}

int columns_needed(std::string_view title, std::span<const PopupGroup> groups)
{
    constexpr std::size_t brackets = 2;
    // The range hint is not measured; with three-digit limits, "Range 100 to 999" needs 16
    // columns, and the error text already secures 18.
    std::size_t longest = std::max(title.size(), out_of_range.size());
    for (const PopupGroup& group : groups) {
        longest = std::max(longest, group.heading.size());
        for (const PopupItem& item : group.items)
            longest = std::max(longest, shown_text(item).size() + brackets);
    }
    return static_cast<int>(longest);
}

void write_row(int row, std::string_view text, ColourIndex colour)
{
    popup_clear_row(row);
    graf_select_colour(colour);
    popup_goto(0, row);
    graf_write_string(text);
}

// The whole group is redrawn because a new choice also turns the former one back to white.
void draw_group(std::span<const PopupGroup> groups, std::size_t number)
{
    const NamedColours& colours = graf_inq_screen().named;
    const PopupGroup& group = groups[number];
    if (!group.heading.empty())
        write_row(first_row(groups, number), group.heading, colours.white);
    for (int index = 0; index < std::ssize(group.items); ++index) {
        const PopupItem& item = group.items[index];
        const int row = item_row(groups, number, index);
        const bool chosen = item.kind == PopupItem::Kind::choice && index == group.choice;
        popup_clear_row(row);
        graf_select_colour(chosen ? colours.yellow : colours.white);
        popup_add_item(item_column, row, static_cast<int>(number) * group_stride + index, shown_text(item));
    }
}

// Rewrites the row without its number, so that typing starts where the number stood. An empty
// answer, or one outside the inclusive limits, leaves the value as it was. The error message stays
// until another number is edited or the form closes.
void popup_edit_number(PopupItem& field, int row, int message_row)
{
    const NamedColours& colours = graf_inq_screen().named;
    write_row(message_row, range_text(field), colours.green);
    write_row(row, std::string(item_column, ' ') + field.text + ' ', colours.white);
    const LineInput line = graf_read_line(number_length, graf_inq_screen().current, false);
    popup_clear_row(message_row);
    if (line.text.empty())
        return;
    if (const auto number = parse_int(line.text);
        number && *number >= field.lowest && *number <= field.highest) {
        field.value = *number;
    } else {
        graf_bell();
        write_row(message_row, out_of_range, colours.green);
    }
}

} // namespace

int popup_form(std::string_view title, std::span<PopupGroup> groups)
{
    const GrafScreen& screen = graf_inq_screen();
    const int message_row = first_row(groups, groups.size());
    const int continue_row = message_row + 1;
    const DrawStateScope state;
    popup_open({{0, 0}, {screen.width, screen.height}}, columns_needed(title, groups), continue_row + 1,
               title);
    // Locals are destroyed in reverse order, so on every return the box closes before the draw
    // state scope ends.
    const ScopeExit close(popup_close);
    // Added before the groups, so it has one of the popup's fifty places however many items
    // follow.
    popup_add_item(item_column, continue_row, continue_value, "Continue");
    for (std::size_t number = 0; number < groups.size(); ++number)
        draw_group(groups, number);

    // A 0 here means group 0, index 0: popup_pick's other zeros need an empty popup or
    // `inside_only`, and neither occurs.
    for (int picked; (picked = popup_pick(false)) != continue_value;) {
        const auto number = static_cast<std::size_t>(picked / group_stride);
        const int index = picked % group_stride;
        PopupItem& item = groups[number].items[index];
        if (item.kind == PopupItem::Kind::value)
            return item.value;
        if (item.kind == PopupItem::Kind::number)
            popup_edit_number(item, item_row(groups, number, index), message_row);
        else
            groups[number].choice = index;
        draw_group(groups, number);
    }
    return 0;
}

} // namespace tessel
