/*
 * Replays a list of pin and gate swaps on the symbols of a circuit. For each record the symbol is
 * found by its part reference and pin, then either two of its pin numbers are exchanged or the
 * symbol is moved to another part and section. The swaps are applied in list order, each on the
 * result of those before it, so the order matters. Swaps that fail are collected as text, and at
 * the end each part is looked up once more to warn of those without a symbol.
 */
#include "schematic/compiler/back_annotation.h"

#include "database/nets.h"
#include "platform/text.h"
#include "schematic/common/circuit_devices.h"

#include <algorithm>

namespace tessel {

namespace {

// Passed as the pin, this makes find_symbol match on the part alone.
constexpr int any_pin = 0;

/// The sections of the device that have this pin. With several, the pin does not tell which symbol is meant.
std::vector<int> sections_with_pin(const DeviceRecord& device, int pin)
{
    std::vector<int> sections;
    for (int section = 0; section < device.symbol_count; ++section) {
        for (int terminal = 0; terminal < device.terminal_count(); ++terminal) {
            if (device.pin(section, terminal) == pin) {
                sections.push_back(section);
                // A section is listed once, even if several of its terminals have the pin.
                break;
            }
        }
    }
    return sections;
}

/// Pins are matched by number, not by terminal, so that earlier pin swaps travel with the gate.
void move_gate(CircuitSymbol& symbol, const DeviceRecord& device, int from_section, PartRef to_part,
               int to_section)
{
    // The search runs on a copy, so a number just written is not taken for an old one. If section
    // pins 1, 2, 3 become 4, 5, 6, a symbol with the swapped pins 2, 1, 3 ends with 5, 4, 6. Each
    // pin found is set to -1 in the copy, so that it is used once.
    std::vector<int> old_pins = symbol.pins;
    for (int terminal = 0; terminal < device.terminal_count(); ++terminal) {
        const auto found = std::ranges::find(old_pins, device.pin(from_section, terminal));
        if (found == old_pins.end())
            continue;
        symbol.pins[found - old_pins.begin()] = device.pin(to_section, terminal);
        *found = -1;
    }
    symbol.part_number = to_part.number;
    symbol.gate = to_section;
}

struct Annotator {
    Circuit& circuit;
    const DeviceLibrary& library;
    const PartPrefixTable& prefixes;

    const DeviceRecord& device_of(const CircuitSymbol& symbol) const
    {
        return cir_symbol_device(circuit, library, symbol);
    }

    // A symbol holds only its part number, so the prefix is compared through its device. The first
    // match in circuit order is returned as a pointer, through which the swaps change the circuit
    // itself.
    CircuitSymbol* find_symbol(PartRef part, int pin) const
    {
        const std::string prefix = job_prefix_code(prefixes, part.prefix);
        for (CircuitSymbol& symbol : circuit.symbols)
            if (symbol.part_number == part.number && device_of(symbol).prefix == prefix &&
                (pin == any_pin || std::ranges::count(symbol.pins, pin) != 0))
                return &symbol;
        return nullptr;
    }

    // Only the part of the first pin is used. A pin that several sections share is refused, since
    // it does not tell which symbol is meant.
    bool swap_pins(NetPin a, NetPin b) const
    {
        CircuitSymbol* symbol = find_symbol(a.part, a.pin);
        if (!symbol || sections_with_pin(device_of(*symbol), a.pin).size() > 1 ||
            sections_with_pin(device_of(*symbol), b.pin).size() > 1)
            return false;
        // Both directions are done in one pass: with 1 and 2 swapped, pins 1, 2, 3 become 2, 1, 3.
        for (int& pin : symbol->pins)
            if (pin == a.pin || pin == b.pin)
                pin = pin == a.pin ? b.pin : a.pin;
        return true;
    }

    /// A spare gate has no symbol, so one of the two may be missing.
    bool swap_gates(NetPin a, NetPin b) const
    {
        // Both symbols are looked up before either moves, because a move changes the part number
        // and pins that the search goes by.
        CircuitSymbol* symbol_a = find_symbol(a.part, a.pin);
        CircuitSymbol* symbol_b = find_symbol(b.part, b.pin);
        // Equal pointers mean that neither was found or that both pins are on one symbol. Past
        // this test at least one pointer is set, which the next line needs.
        if (symbol_a == symbol_b)
            return false;
        const DeviceRecord& device = device_of(symbol_a ? *symbol_a : *symbol_b);
        const std::vector<int> sections_a = sections_with_pin(device, a.pin);
        const std::vector<int> sections_b = sections_with_pin(device, b.pin);
        if (sections_a.size() != 1 || sections_b.size() != 1)
            return false;
        if (symbol_a)
            move_gate(*symbol_a, device, sections_a.front(), b.part, sections_b.front());
        if (symbol_b)
            move_gate(*symbol_b, device, sections_b.front(), a.part, sections_a.front());
        return true;
    }
};

} // namespace

std::string cir_apply_swaps(Circuit& circuit, const DeviceLibrary& library, const PartPrefixTable& prefixes,
                            const PartList& parts, const SwapList& swaps)
{
    const Annotator annotator{circuit, library, prefixes};
    const auto text = [&](NetPin pin) { return job_pin_ref_text(prefixes, pin.part, pin.pin); };

    std::string report;
    for (const SwapRecord& swap : swaps) {
        const NetPin a{parts[swap.part_a].ref, swap.pin_a};
        const NetPin b{parts[swap.part_b].ref, swap.pin_b};
        if (swap.kind == SwapKind::pin && !annotator.swap_pins(a, b))
            report += strprintf("Pin: %s \n", text(a).c_str());
        if (swap.kind == SwapKind::gate && !annotator.swap_gates(a, b))
            report += strprintf("Gates: %s, %s\n", text(a).c_str(), text(b).c_str());
    }
    // The heading is put in before the warnings are added, so it stands over failed swaps only.
    if (!report.empty())
        report.insert(0, "Devices not found on schematic:\n\n");

    for (const PartRecord& part : parts)
        if (!annotator.find_symbol(part.ref, any_pin))
            report += strprintf("Warning: %s not found on schematic\n",
                                job_part_ref_text(prefixes, part.ref).c_str());
    return report;
}

} // namespace tessel
