#include "schematic/compiler/compiler.h"

#include "database/checkout.h"
#include "database/job.h"
#include "lists/netcodes/carry_over.h"
#include "platform/text.h"
#include "schematic/compiler/power_nets.h"
#include "schematic/compiler/wiring_tracer.h"

#include <algorithm>
#include <map>

namespace tessel {

namespace {

using circomp::Compilation;

constexpr char new_part_code[] = "    -";

/// Without a prefix index, the part could not be told from others of its number.
Failure no_prefix(const DeviceRecord& device)
{
    if (device.prefix.empty())
        return {strprintf("Device %s has no part prefix", device.name.c_str())};
    return {strprintf("The prefix table has no room for '%s', the part prefix of device %s",
                      device.prefix.c_str(), device.name.c_str())};
}

/// A part may be drawn with several devices, but not one piece of it twice. That comes about when a device
/// is given another prefix after its symbols were allocated, and would make one part of two.
Result<> check_sections_are_distinct(Compilation& compilation)
{
    std::map<std::pair<PartRef, int>, const CircuitSymbol*> holders;
    for (const CircuitSymbol& symbol : compilation.circuit.symbols) {
        if (symbol.part_number == 0)
            continue;
        const PartRef ref = compilation.part_of(symbol);
        const CircuitSymbol& holder = *holders.try_emplace({ref, symbol.gate}, &symbol).first->second;
        if (holder.device != symbol.device &&
            std::ranges::find_first_of(symbol.pins, holder.pins) != symbol.pins.end())
            return Failure{strprintf("Devices %s and %s are both allocated to %s",
                                     compilation.device_of(holder).name.c_str(),
                                     compilation.device_of(symbol).name.c_str(),
                                     job_part_ref_text(compilation.parameters.prefixes, ref).c_str())};
    }
    return {};
}

/// A part that was in `old_parts` keeps its place on the board and its code.
Result<> circomp_make_parts_list(Compilation& compilation, const PartList& old_parts)
{
    compilation.progress.status("Generating parts list");
    const auto symbols = compilation.first_gates();
    std::map<PartRef, PartRecord> parts;
    int done = 0;
    for (const CircuitSymbol* symbol : symbols) {
        const DeviceRecord& device = compilation.device_of(*symbol);
        const PartRef ref = compilation.part_of(*symbol);
        if (ref.prefix == 0)
            return no_prefix(device);
        const PartRecord* old_part = job_find_part(old_parts, ref);
        PartRecord part = old_part ? *old_part : PartRecord{.ref = ref, .code = new_part_code};
        part.type = symbol->value.empty() ? device.name : device.name + ',' + symbol->value;
        part.outline = device.outline;
        parts[ref] = std::move(part);
        compilation.progress.advance(++done, static_cast<int>(symbols.size()));
    }
    for (auto& [ref, part] : parts)
        compilation.parts.push_back(std::move(part));
    compilation.progress.advance(0, 1);
    return {};
}

void check_in(Compilation& compilation)
{
    compilation.progress.status("Generating wiring index...");
    pw_carry_over_netcodes(compilation.nets);
    job_checkin_parts(compilation.parts);
    job_checkin_nets(compilation.nets);
    job_checkin_names(compilation.names);
    // Even lists that came out the same are now known to be as new as the circuit.
    job_stamp_parts();
    job_stamp_nets();
}

} // namespace

CompileOutcome circomp_compile(Progress& progress, const CompileWarning& warn)
{
    Circuit circuit = job().circuit.value();
    cir_purge_devices(circuit);
    if (const auto bound = cir_bind_devices(circuit, job().devices); !bound)
        return {CompileFault::missing_devices, bound.reason()};

    Compilation compilation{circuit, job().devices, job_parameters(), progress};
    if (const auto traced = circomp_trace_wiring(compilation); !traced)
        return {CompileFault::naming_errors, traced.reason()};
    if (const auto listed = circomp_make_parts_list(compilation, job().parts); !listed)
        return {CompileFault::bad_reference, listed.reason()};
    if (const auto distinct = check_sections_are_distinct(compilation); !distinct)
        return {CompileFault::bad_reference, distinct.reason()};
    const bool powered = circomp_make_power_nets(compilation);
    if (!powered && warn)
        warn(strprintf("More that %d power names used", power_net_count));
    circomp_merge_power_nets(compilation);
    check_in(compilation);

    const auto unassigned = std::ranges::count(circuit.symbols, 0, &CircuitSymbol::part_number);
    return {.unassigned_symbols = static_cast<int>(unassigned), .too_many_power_names = !powered};
}

} // namespace tessel
