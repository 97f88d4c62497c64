/*
 * Finds, places, moves and hides the texts of a symbol in its four rotations. Pin names and
 * numbers are stored as offsets from their terminal, the ident and the value as positions from the
 * datum, and free texts as labels among the graphics. Each has a value for every rotation, so
 * placing a text computes all four from the one that was clicked, while moving it changes just
 * one. Drawing and picking share one list of shown texts, so a hidden text can't be picked.
 */
#include "schematic/devices/symbol_texts.h"

#include "editing/nearest_pick.h"
#include "geometry/orientation.h"
#include "schematic/devices/device_edits.h"

namespace tessel {
namespace {

using enum SymbolTextKind;

constexpr int rotation_count = 4;
// A zero offset marks a pin text as hidden, so one that is put exactly on its terminal doesn't
// show.
constexpr Point hidden{};
constexpr Point new_name_offset{100, 0};

/// An offset seen after `turns` quarter turns, as it is in each of the four rotations.
std::array<Point, rotation_count> in_every_rotation(Point offset, int turns)
{
    std::array<Point, rotation_count> offsets;
    // The offset is first turned back by `turns`. Placed at 1 turn, it is stored as given for
    // rotation 1, turned by -1 for rotation 0, and by 1 and 2 for rotations 2 and 3.
    for (int rotation = 0; rotation < rotation_count; ++rotation)
        offsets[rotation] = geo_orient_offset({}, offset, orientation_turns(rotation - turns));
    return offsets;
}

// Only for pin texts: any kind other than a pin name gets the number's offsets, and the index must
// be that of a terminal.
std::array<Point, rotation_count>& offsets_of(DeviceRecord& device, SymbolTextId text)
{
    DeviceTerminal& terminal = device.terminals[text.index];
    return text.kind == pin_name ? terminal.name_offsets : terminal.number_offsets;
}

// Only for the ident and the value; any other kind would be taken for the value.
TextPlacements& placements_of(DeviceRecord& device, SymbolTextId text)
{
    return text.kind == ident ? device.ident_placements : device.value_placements;
}

int placed_flag_of(SymbolTextId text)
{
    return text.kind == ident ? DeviceRecord::ident_placed : DeviceRecord::value_placed;
}

void offer_free_texts(NearestPick<SymbolTextId>& nearest, const ItemList& graphics, int turns)
{
    // The index counts all graphics, not just the labels, so that it can be used on the list
    // directly.
    for (int index = 0; index < std::ssize(graphics); ++index) {
        if (graphics[index].kind == ItemKind::part_label)
            nearest.offer({SymbolTextKind::free, index}, graphics[index].placements[turns].position);
    }
}

} // namespace

Point dev_terminal_offset(const DeviceRecord& device, int terminal, int turns)
{
    return geo_orient_offset({}, device.terminals[terminal].offset, turns);
}

std::vector<SymbolText> dev_symbol_texts(const DeviceRecord& device, int symbol, int turns)
{
    std::vector<SymbolText> texts;
    for (int index = 0, count = dev_placed_count(device); index < count; ++index) {
        // The offset is compared before the terminal's own position counts, since only the bare
        // offset can tell that a text is hidden.
        const auto add = [&](SymbolTextKind kind, std::string text, Point offset) {
            const Point centre = dev_terminal_offset(device, index, turns) + offset;
            if (offset != hidden)
                texts.push_back({{kind, index}, {std::move(text), centre, device.pin_text_height}});
        };
        const DeviceTerminal& terminal = device.terminals[index];
        const int pin = device.pin(symbol, index);
        add(pin_name, terminal.name, terminal.name_offsets[turns]);
        // A terminal without a pin still shows a placeholder, so that its number can be seen,
        // picked and moved.
        add(pin_number, pin != 0 ? std::to_string(pin) : "NNN", terminal.number_offsets[turns]);
    }
    if (device.shows_ident())
        texts.push_back({{ident},
                         {cir_symbol_reference({}, device), device.ident_placements[turns].position,
                          device.ident_height}});
    if (device.shows_value())
        texts.push_back(
            {{value}, {device.default_value, device.value_placements[turns].position, device.value_height}});
    return texts;
}

std::optional<SymbolTextId> dev_pick_text(const DeviceRecord& device, const ItemList& graphics, Point datum,
                                          int turns, Point at)
{
    NearestPick<SymbolTextId> nearest{at, symbol_pick_distance};
    // Any symbol would do here, as only the wording of the pin numbers differs between symbols,
    // not the ids or positions.
    for (const SymbolText& text : dev_symbol_texts(device, 0, turns))
        nearest.offer(text.id, datum + text.shown.centre);
    offer_free_texts(nearest, graphics, turns);
    return nearest.found();
}

std::optional<int> dev_pick_free_text(const ItemList& graphics, int turns, Point at)
{
    NearestPick<SymbolTextId> nearest{at, symbol_pick_distance};
    offer_free_texts(nearest, graphics, turns);
    return nearest.found() ? std::optional{nearest.found()->index} : std::nullopt;
}

bool dev_set_pin_name(DeviceRecord& device, int terminal, std::string name)
{
    // Such a name would make a placed terminal look as if it were still waiting to be placed.
    if (name.starts_with(unplaced_terminal_mark))
        return false;
    device.terminals[terminal].name = std::move(name);
    // A new name loses any earlier position, and a hidden name shows again.
    device.terminals[terminal].name_offsets = in_every_rotation(new_name_offset, 0);
    return true;
}

void dev_place_text(DeviceRecord& device, SymbolTextId text, int turns, Point at, int height)
{
    if (text.is_pin_text()) {
        // Both points are taken at the same rotation, so their difference is the offset as seen
        // there. With the terminal at (300, 0) and the click at (400, 50), (100, 50) is stored for
        // this rotation. The height isn't used, as pin texts share the device's.
        offsets_of(device, text) =
            in_every_rotation(at - dev_terminal_offset(device, text.index, turns), turns);
        return;
    }
    for (int rotation = 0; const Point position : in_every_rotation(at, turns))
        placements_of(device, text)[rotation++] = {.position = position, .height = height, .flag = true};
    device.text_flags |= placed_flag_of(text);
}

// The placed flag isn't touched, so this alone doesn't bring back a hidden ident or value. A pin
// text has no such flag, and a new offset shows it in this rotation.
void dev_move_text(DeviceRecord& device, SymbolTextId text, int turns, Point at, int height)
{
    if (text.is_pin_text())
        offsets_of(device, text)[turns] = at - dev_terminal_offset(device, text.index, turns);
    else
        placements_of(device, text)[turns] = {.position = at, .height = height, .rotation = turns};
}

void dev_hide_text(DeviceRecord& device, SymbolTextId text)
{
    if (text.is_pin_text())
        offsets_of(device, text).fill(hidden);
    else
        device.text_flags &= ~placed_flag_of(text);
}

Item dev_free_text(std::string text, Point at, int height)
{
    TextPlacements placements;
    placements.fill({.position = at, .height = height});
    return make_part_label(0, placements, std::move(text));
}

} // namespace tessel
