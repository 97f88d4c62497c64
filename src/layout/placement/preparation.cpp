/*
 * Turns a design into the placement state in a fixed order: outlines are linked and checked, nets
 * resolved against them, placed flags settled, and power pins gathered. Each step relies on those
 * before it, so a missing outline stops the work before any pad is looked up. Problems are
 * collected as text instead of ending at the first, and any text at all makes lay_prepare fail.
 */
#include "layout/placement/preparation.h"

#include "layout/placement/power_nets.h"
#include "platform/text.h"

#include <algorithm>

namespace tessel::placement {
namespace {

// Empty when each part has a linked outline, so job_link_outlines must have run. A missing outline
// that several parts name is reported once.
std::string outline_problems(const PartList& parts, const PartPrefixTable& prefixes)
{
    std::string report;
    std::vector<std::string> missing;
    for (const PartRecord& part : parts) {
        if (part.outline.empty())
            report += "No outline specified for part " + job_part_ref_text(prefixes, part.ref) + "\n";
        else if (part.outline_index < 0 && std::ranges::find(missing, part.outline) == missing.end())
            missing.push_back(part.outline);
    }
    for (const std::string& name : missing)
        report += strprintf("Outline %s not found\n", name.c_str());
    return missing.empty() ? report : report + "\n";
}

/// Fills in the state's nets, and returns a line for each pin that had to be left out.
std::string resolve_nets(PlacementState& state, const Design& design, const StatusLine& status)
{
    std::string report;
    const auto lay_report_pin_error = [&](const char* message, NetPin pin) {
        report += strprintf("%s - %s\n", message,
                            job_pin_ref_text(design.parameters.prefixes, pin.part, pin.pin).c_str());
    };
    const PartFinder finder{state.parts};
    int percent_shown = -1;
    for (const NetRecord& record : design.nets) {
        // Counts the nets finished so far, as the new one is not yet in the list: 50 of 200 give
        // 25. The body runs only if there are nets, so the divisor is never zero.
        const int percent = static_cast<int>(state.nets.size() * 100 / design.nets.size());
        if (status && std::exchange(percent_shown, percent) != percent)
            status(strprintf("Board data   %d %% processed", percent));

        Net& net = state.nets.emplace_back(Net{record.name_index, record.net_code});
        for (const NetPin pin : record.pins) {
            // The part is looked up first, since the pin number can only be checked against its
            // outline's pads. Numbers run from 1 to the pad count, and lay_pin_offset relies on
            // that.
            const int part = finder.index_of(pin.part);
            if (part < 0)
                lay_report_pin_error("Reference to unknown part ", pin);
            else if (pin.pin < 1 || pin.pin > state.outline_of(part).pad_count())
                lay_report_pin_error("Bad pin number", pin);
            else
                net.pins.push_back({part, pin.pin});
        }
    }
    return report;
}

/// The position decides, whatever the flags said. Here a part on either axis counts as unplaced.
void settle_placed_flags(PlacementState& state)
{
    for (PartRecord& part : state.parts) {
        // A part at (0, 500) becomes unplaced, but keeps that position.
        part.placed = part.position.x != 0 && part.position.y != 0;
        part.fixed = part.fixed && part.placed;
    }
    const auto first = std::ranges::find(state.parts, false, &PartRecord::placed);
    state.current_part = first == state.parts.end() ? 0 : static_cast<int>(first - state.parts.begin());
}

} // namespace

Result<PlacementState> lay_prepare(const Design& design, const StatusLine& status)
{
    const SavedDisplayFlags& display = design.parameters.display;
    PlacementState state{.parts = design.parts,
                         .outlines = design.outlines,
                         .show_signals = display.show_signals,
                         .show_power = display.show_power,
                         .show_fixed = display.show_fixed};
    job_link_outlines(state.parts, state.outlines);

    std::string problems = outline_problems(state.parts, design.parameters.prefixes);
    if (problems.empty())
        problems = resolve_nets(state, design, status);
    if (!problems.empty())
        return Failure{"Layout data preparation phase encountered problems.\n\n" + problems};

    // lay_power_init takes only the pins of placed parts, so the flags must be settled by now.
    settle_placed_flags(state);
    if (status)
        status("Processing power nets");
    lay_power_init(state);
    return state;
}

} // namespace tessel::placement
