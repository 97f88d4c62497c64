/*
 * Finds the gates and pins that can be exchanged between like parts. Constructing SwapData gives
 * each part a group number by outline, name and value, and gates_like relies on those numbers to
 * collect the gates of matching placed parts. The free functions then work on such a gate list, to
 * draw together the pins that can swap or to pick a gate or pin near a point. What they pick is
 * returned as pointers into the list, so it must outlive them unchanged.
 */
#include "layout/placement/gates.h"

#include "editing/picking.h"
#include "platform/text.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace tessel::placement {
namespace {

/// Keeps a hub clear of the pads, unless they stand in a line and it can go beside their middle.
constexpr Point hub_clearance{200, 180};

// Views into the type text that was split, valid as long as that text is.
struct PartType {
    std::string_view name{};
    std::string_view value{};
};

// The first word is the name and the second the value. "7400 LS" gives 7400 and LS, "7400" gives
// 7400 for both, and a text without words leaves both empty.
PartType lay_split_type(std::string_view type)
{
    const std::vector<std::string_view> words = split_words(type, " ,");
    return words.empty() ? PartType{} : PartType{words[0], words[words.size() > 1 ? 1 : 0]};
}

// The device must have at least one terminal, since the sums are divided by their number.
// lay_find_device turns away devices without any.
Gate make_gate(const PlacementState& state, int part, const DeviceRecord& device, int symbol)
{
    Gate gate{.part = part};
    int64_t sum_x = 0;
    int64_t sum_y = 0;
    const int count = device.terminal_count();
    for (int terminal = 0; terminal < count; ++terminal) {
        const PartPin pin{part, device.pin(symbol, terminal)};
        const int group = device.terminals[terminal].type;
        // A pin can swap only if another terminal has the same type; otherwise its group is 0.
        // Types 1, 1, 2 give groups 1, 1, 0.
        const bool has_like = std::ranges::count(device.terminals, group, &DeviceTerminal::type) > 1;
        gate.pins.push_back({pin.pin, has_like ? group : 0, lay_pin_position(state, pin)});
        const Point offset = lay_pin_offset(state, pin, 0);
        sum_x += offset.x;
        sum_y += offset.y;
    }
    const Point mean{static_cast<int32_t>(sum_x / count), static_cast<int32_t>(sum_y / count)};
    // The part's rotation and position are applied once, to the mean offset.
    gate.centre = geo_orient_offset(state.parts[part].position, mean, state.parts[part].rotation);
    return gate;
}

// Needs at least one pin. Pins from (1000, 500) to (1600, 500) lie in a row, so the corner point
// (800, 320) moves to (1300, 320). A single pin, or pins spread both ways, keep the corner point.
Point hub_of(const std::vector<Point>& pins)
{
    Box box{pins.front(), pins.front()};
    for (const Point pin : pins)
        box = box.including(pin);
    Point hub = box.low - hub_clearance;
    if (box.height() == 0 && box.width() != 0)
        hub.x = box.low.x / 2 + box.high.x / 2;
    if (box.width() == 0 && box.height() != 0)
        hub.y = box.low.y / 2 + box.high.y / 2;
    return hub;
}

} // namespace

SwapData::SwapData(PlacementState& state, DeviceLibrary devices) : state_(state), devices_(std::move(devices))
{
    // The keys are views into the part records, which is possible because the map lives no longer
    // than this constructor and the texts stay unchanged meanwhile.
    std::map<std::tuple<std::string_view, std::string_view, std::string_view>, int> groups;
    for (int index = 0; index < state.part_count(); ++index) {
        PartRecord& part = state.parts[index];
        part.gate_group = 0;
        if (!lay_find_device(index))
            continue;
        const PartType type = lay_split_type(part.type);
        // A new key starts at 0, which marks it as not yet numbered. Numbers begin at 1, so 0 is
        // left for parts that have no usable device.
        int& group = groups[{part.outline, type.name, type.value}];
        if (group == 0)
            group = ++group_count_;
        part.gate_group = group;
    }
}

// Matches by name and outline; the value has no part in it. The pointer leads into devices_, so it
// is valid no longer than this object.
Result<const DeviceRecord*> SwapData::lay_find_device(int part) const
{
    const PartRecord& record = state_.parts[part];
    const std::string_view name = lay_split_type(record.type).name;
    const auto device = std::ranges::find_if(devices_, [&](const DeviceRecord& candidate) {
        return candidate.name == name && candidate.outline == record.outline;
    });
    if (device == devices_.end() || !device->symbol_swapping || device->terminals.empty())
        return Failure{record.type + ": No data or swapping not enabled"};

    // Checks the pins of all symbols, so that make_gate can look up their positions without
    // testing the numbers again. Pins count from 1 to the number of pads.
    for (int symbol = 0; symbol < device->symbol_count; ++symbol) {
        for (int terminal = 0; terminal < device->terminal_count(); ++terminal) {
            const int pin = device->pin(symbol, terminal);
            if (pin < 1 || pin > state_.outline_of(part).pad_count())
                return Failure{record.type + ": Unassigned pins found in device definition"};
        }
    }
    return &*device;
}

Result<std::vector<Gate>> SwapData::lay_build_gate_table(int part) const
{
    const auto device = lay_find_device(part);
    if (!device)
        return device.failure();
    std::vector<Gate> gates;
    for (int symbol = 0; symbol < (*device)->symbol_count; ++symbol)
        gates.push_back(make_gate(state_, part, **device, symbol));
    return gates;
}

// Includes the gates of the part itself if it is placed.
Result<std::vector<Gate>> SwapData::gates_like(int part) const
{
    if (const auto device = lay_find_device(part); !device)
        return device.failure();
    std::vector<Gate> gates;
    for (int other = 0; other < state_.part_count(); ++other) {
        // The table can be taken without a check: parts of one group share outline and name, so
        // they find the same device as the part that passed above. This holds while the types and
        // outlines are as they were when the groups were numbered.
        if (state_.parts[other].placed && state_.parts[other].gate_group == state_.parts[part].gate_group)
            std::ranges::move(*lay_build_gate_table(other), std::back_inserter(gates));
    }
    return gates;
}

// Groups are formed within each gate, never across gates. A gate with pin groups 1, 1, 2, 2, 0
// yields two swap groups, and the last pin is left out.
std::vector<SwapGroup> lay_swap_groups(const std::vector<Gate>& gates)
{
    std::vector<SwapGroup> groups;
    for (const Gate& gate : gates) {
        std::map<int, std::vector<Point>> pins_by_group;
        for (const GatePin& pin : gate.pins) {
            if (pin.swap_group != 0)
                pins_by_group[pin.swap_group].push_back(pin.at);
        }
        for (const auto& [group, pins] : pins_by_group)
            groups.push_back({hub_of(pins), pins});
    }
    return groups;
}

const Gate* lay_pick_gate(const std::vector<Gate>& gates, Point at)
{
    const auto distance = [&](const Gate& gate) { return pick_point_distance(at, gate.centre); };
    const auto nearest = std::ranges::min_element(gates, {}, distance);
    // An empty list is caught by the first test, before the gate is looked at. A gate exactly at
    // the tolerance is not picked.
    return nearest != gates.end() && distance(*nearest) < pick_tolerance ? &*nearest : nullptr;
}

std::optional<PickedPin> lay_pick_swap_pin(const std::vector<Gate>& gates, Point at)
{
    std::optional<PickedPin> nearest;
    // Starting at the tolerance rules out pins that are too far away. Of two pins at the same
    // distance, the one met first stays.
    int best = pick_tolerance;
    for (const Gate& gate : gates) {
        for (const GatePin& pin : gate.pins) {
            if (const int distance = pick_point_distance(at, pin.at);
                pin.swap_group != 0 && distance < best) {
                best = distance;
                nearest = PickedPin{&gate, &pin};
            }
        }
    }
    return nearest;
}

} // namespace tessel::placement
