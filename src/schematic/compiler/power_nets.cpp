/*
 * Makes nets from the power pins of devices and joins them with drawn signals of the same name.
 * The pins are first gathered by supply name, then each supply is given a slot in the job's table
 * of power names, and the slot gives the net its name index. Merging comes after that, since it
 * looks up the signals' names in the updated table and adds their pins to the supply nets.
 */
#include "schematic/compiler/power_nets.h"

#include "platform/text.h"

#include <algorithm>

namespace tessel::circomp {

namespace {

struct Supply {
    std::string name;
    std::vector<NetPin> pins{};
};
using Supplies = std::vector<Supply>;

/// In order of first appearance.
Supplies collect_supplies(Compilation& compilation)
{
    Supplies supplies;
    for (const CircuitSymbol* symbol : compilation.first_gates()) {
        for (const auto& [name, pin] : compilation.device_of(*symbol).power_pins) {
            if (name.empty() || pin == 0)
                continue;
            auto supply = std::ranges::find(supplies, name, &Supply::name);
            // Inserting at the end keeps the order and returns the new entry, to which the pin is
            // then added.
            if (supply == supplies.end())
                supply = supplies.insert(supply, {name});
            supply->pins.push_back({compilation.part_of(*symbol), pin});
        }
    }
    return supplies;
}

/// The last slot that holds exactly this name.
std::optional<int> power_slot(const PowerNames& slots, std::string_view name)
{
    // An empty name never matches, as it would otherwise find an unused slot.
    for (int slot = power_net_count - 1; slot >= 0 && !name.empty(); --slot)
        if (slots[slot] == name)
            return slot;
    return std::nullopt;
}

/// The slot that is least missed when a new name takes it.
int spare_slot(const PowerNames& slots, const Supplies& supplies, std::string_view new_name)
{
    // The order of these values is the ranking: the slot with the lowest use is taken, and the
    // first one on a tie. With supplies GND and VCC, a slot reading "vcc" gives way to VCC only
    // when no slot is empty or unrelated.
    enum class Use { empty, unrelated, new_name_in_other_case, name_of_a_supply, holds_a_supply };
    const auto use_of = [&](const std::string& text) {
        // The slot number comes from the address of the text, so use_of must receive the table's
        // own element by reference, not a copy.
        const auto is_held = [&](const Supply& supply) {
            return power_slot(slots, supply.name) == &text - slots.data();
        };
        const auto is_alike = [&](const Supply& supply) { return equal_ignoring_case(supply.name, text); };
        if (std::ranges::any_of(supplies, is_held))
            return Use::holds_a_supply;
        if (equal_ignoring_case(text, new_name))
            return Use::new_name_in_other_case;
        if (std::ranges::any_of(supplies, is_alike))
            return Use::name_of_a_supply;
        return text.empty() ? Use::empty : Use::unrelated;
    };
    return static_cast<int>(std::ranges::min_element(slots, {}, use_of) - slots.begin());
}

} // namespace

bool circomp_make_power_nets(Compilation& compilation)
{
    compilation.progress.status("Generating wiring power segment");
    const Supplies supplies = collect_supplies(compilation);
    // This is tested before any slot is written, so a refusal leaves the power names as they were.
    // It also ensures that a name without a slot finds one that holds no other supply.
    if (supplies.size() > power_net_count)
        return false;

    PowerNames& slots = compilation.parameters.power_names;
    for (const auto& [name, pins] : supplies) {
        const int slot = power_slot(slots, name).value_or(spare_slot(slots, supplies, name));
        slots[slot] = name;
        compilation.nets.push_back({.name_index = first_power_name_index + slot, .pins = pins});
    }
    return true;
}

void circomp_merge_power_nets(Compilation& compilation)
{
    compilation.progress.status("Grouping wiring power segment");
    NetList& nets = compilation.nets;
    for (int entry = 0; entry < std::ssize(compilation.names); ++entry) {
        const auto slot = power_slot(compilation.parameters.power_names, compilation.names[entry]);
        if (!slot)
            continue;
        // The entry stays, blank, so that the other names keep their indexes.
        compilation.names[entry].clear();
        // Name indexes count from 1, so entry 0 belongs to index 1. The code relies on each name
        // that matches a slot having a net.
        const auto signal = std::ranges::find(nets, entry + 1, &NetRecord::name_index);
        const auto supply = std::ranges::find(nets, first_power_name_index + *slot, &NetRecord::name_index);
        // With no supply net yet, the signal itself becomes it. A later signal of the same name
        // then finds it here and is merged into it.
        if (supply == nets.end()) {
            signal->name_index = first_power_name_index + *slot;
        } else {
            // The pins are copied before the signal is erased. Erasing invalidates iterators, so
            // both nets are searched for afresh for each entry.
            supply->pins.insert(supply->pins.end(), signal->pins.begin(), signal->pins.end());
            nets.erase(signal);
        }
    }
}

} // namespace tessel::circomp
