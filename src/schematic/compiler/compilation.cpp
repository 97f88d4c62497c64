/*
 * Turns symbols into part references, picks the symbols that stand for their parts, and adds net
 * names. Asking for a reference can enter the device's prefix in the job's table, so it is not a
 * mere lookup.
 */
#include "schematic/compiler/compilation.h"

#include "lists/editor/net_names.h"

#include <algorithm>
#include <set>

namespace tessel::circomp {

namespace {

/// A prefix that the table lacks takes its first free slot.
int circomp_prefix_index(PartPrefixTable& prefixes, const DeviceRecord& device)
{
    auto slot = std::ranges::find(prefixes, device.prefix, &PartPrefix::code);
    if (slot == prefixes.end())
        slot = std::ranges::find(prefixes, "", &PartPrefix::code);
    // An empty device prefix would have matched a free slot above, so it is refused here along
    // with a full table.
    if (slot == prefixes.end() || device.prefix.empty())
        return 0;
    slot->code = device.prefix;
    // Indexes count from 1, which leaves 0 to mean none.
    return static_cast<int>(slot - prefixes.begin()) + 1;
}

} // namespace

PartRef Compilation::part_of(const CircuitSymbol& symbol)
{
    return {circomp_prefix_index(parameters.prefixes, device_of(symbol)), symbol.part_number};
}

std::vector<const CircuitSymbol*> Compilation::first_gates() const
{
    std::vector<const CircuitSymbol*> gates;
    std::set<std::pair<int, int>> seen;
    // Unnumbered symbols are passed over. The key is device and number, so a part drawn with two
    // devices appears once for each.
    for (const CircuitSymbol& symbol : circuit.symbols)
        if (symbol.part_number != 0 && seen.emplace(symbol.device, symbol.part_number).second)
            gates.push_back(&symbol);
    return gates;
}

int Compilation::add_name(std::string name)
{
    return pw_append_net_name(std::move(name), names);
}

} // namespace tessel::circomp
