/*
 * Shows a menu in character cells and follows the pointer with a '>' until a button is pressed.
 * The functions share `slots_in_use`: vdu_menu_begin empties it, vdu_menu_item fills it while
 * writing the texts, and vdu_menu_pick searches it for the slot nearest to the pointer. The calls
 * have to come in that order. vdu_pick_file builds a file chooser on top, making a new menu each
 * time the user changes folder.
 */
#include "editing/ui/text_mode/text_menu.h"

#include "graphics/input.h"
#include "graphics/rubber_band.h"
#include "graphics/text_screen.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

namespace tessel {

namespace {

constexpr int column_slots = 23;
constexpr int listed_slots = 2 * column_slots;
constexpr int bottom_slots = 8;
constexpr int right_column = 40;
constexpr int bottom_slot_width = 10;
constexpr int bottom_row = vdu_rows - 1;
constexpr int marker_width = 2;

using TextMenuSlots = std::set<int>;
// Kept in ascending order, so its first element is the lowest slot, where vdu_menu_pick starts.
// Picking does not empty it.
TextMenuSlots slots_in_use;

bool on_bottom_row(int slot)
{
    return slot >= vdu_first_bottom_slot;
}

// The division has to truncate before the multiplication: slot 27 gives 27 / 23 = 1, so column 40,
// and row 27 % 23 = 4. Slot 53 lies at column 30 of the bottom row.
Point marker_cell(int slot)
{
    if (on_bottom_row(slot))
        return {(slot - vdu_first_bottom_slot) * bottom_slot_width, bottom_row};
    return {slot / column_slots * right_column, slot % column_slots};
}

void vdu_menu_mark(bool mark, int slot, bool on)
{
    if (!mark && !on_bottom_row(slot))
        return;
    const Point cell = marker_cell(slot);
    vdu_set_cursor(cell.x, cell.y);
    vdu_put_char(on ? '>' : ' ');
}

/// The nearest slot in use in the pointer's own column, or in the bottom row if it points there.
/// Of two that are equally near it is the later.
int slot_at(Point cell, int current)
{
    // The row just above the bottom one holds no slots and counts as pointing at the bottom.
    const bool bottom = cell.y >= column_slots;
    const int column = cell.x / right_column * right_column;
    // Tuples compare from left to right: the right area, then the right column, then the distance,
    // then the higher slot. At column 45, row 7, slots 28 and 32 (rows 5 and 9 on the right) are
    // both 2 away, so 32 wins, while slot 5 on the left loses by its column.
    const auto remoteness = [&](int slot) {
        const Point marker = marker_cell(slot);
        const int distance =
            bottom ? marker.x / bottom_slot_width - cell.x / bottom_slot_width : marker.y - cell.y;
        return std::tuple(on_bottom_row(slot) != bottom, !bottom && marker.x != column, std::abs(distance),
                          -slot);
    };
    const int nearest = std::ranges::min(slots_in_use, {}, remoteness);
    // Pointing at the bottom when no bottom slot is in use keeps the current slot instead of
    // jumping to a listed one.
    return bottom && !on_bottom_row(nearest) ? current : nearest;
}

std::vector<std::string> files_to_offer(const std::string& folder, std::string_view extension)
{
    std::vector<std::string> names;
    for (const std::string& name : list_files(folder)) {
        // Stops adding at 46 names, as many as the two columns hold; further matches are left out.
        if (std::ssize(names) < listed_slots && equal_ignoring_case(path_extension(name), extension))
            names.push_back(name);
    }
    return names;
}

} // namespace

void vdu_menu_begin()
{
    vdu_text_on();
    slots_in_use.clear();
}

void vdu_menu_item(std::string_view text, int slot)
{
    const bool listed = slot >= 0 && slot < listed_slots;
    // Slots outside both ranges, such as 46 to 49, are neither written nor made pickable.
    if (!listed && !(on_bottom_row(slot) && slot < vdu_first_bottom_slot + bottom_slots))
        return;
    slots_in_use.insert(slot);
    const Point cell = marker_cell(slot);
    vdu_set_cursor(cell.x + marker_width, cell.y);
    vdu_write_string(text);
    if (listed)
        vdu_put_char('\n');
}

void vdu_menu_bottom_item(int n, std::string_view text)
{
    vdu_menu_item(text, vdu_first_bottom_slot + n);
}

int vdu_menu_pick(std::string_view title, bool mark)
{
    if (slots_in_use.empty())
        return -1;
    // The title is written after the items, from column 0 of the bottom row, so it must end before
    // the first bottom slot in use. Slot 55, for one, has its marker at column 50.
    vdu_set_attr(TextAttribute::dark_red);
    vdu_set_cursor(0, bottom_row);
    vdu_write_string(title);
    int current = *slots_in_use.begin();
    vdu_menu_mark(mark, current, true);

    const RubberBandScope tracking;
    PointerEvent pointer;
    while (pointer.buttons == 0) {
        pointer = vdu_read_pointer();
        // The slot is updated before the loop tests the buttons, so the click's own position
        // decides the result.
        if (const int slot = slot_at(pointer.at, current); slot != current) {
            vdu_menu_mark(mark, current, false);
            current = slot;
            vdu_menu_mark(mark, current, true);
        }
    }
    vdu_menu_mark(mark, current, false);
    vdu_set_attr(TextAttribute::black);
    return current;
}

std::string vdu_pick_file(std::string_view title, std::string_view extension,
                          const std::string& system_folder, const std::string& alternative_folder)
{
    constexpr int other_folder_item = 5;
    constexpr int abort_item = 7;
    for (bool alternative = false;; alternative = !alternative) {
        const std::string& folder = alternative ? alternative_folder : system_folder;
        const std::vector<std::string> names = files_to_offer(folder, extension);
        vdu_menu_begin();
        for (int slot = 0; slot < std::ssize(names); ++slot)
            vdu_menu_item(strprintf("%2d)%-28.27s", slot + 1, names[slot].c_str()), slot);
        vdu_menu_bottom_item(other_folder_item, alternative ? "Sys Directory" : "Alt Directory");
        vdu_menu_bottom_item(abort_item, "ABORT");

        const int slot = vdu_menu_pick(title);
        // At most 46 names are listed, so a slot on the bottom row, such as ABORT at 57, can't
        // pass for a file index and gives the empty string. The two bottom items also keep the
        // menu from being empty, so -1 does not occur here.
        if (slot != vdu_first_bottom_slot + other_folder_item)
            return slot < std::ssize(names) ? join_path(folder, names[slot]) : std::string{};
    }
}

} // namespace tessel
