/*
 * Decides which offered devices and macros the parts tray can still take, in what order they are
 * listed, and under which source an added one is stored. Names identify entries throughout, so one
 * name stands in the tray once whatever its source.
 */
#include "schematic/editor/tray.h"

#include "platform/text.h"

#include <algorithm>

namespace tessel::circuit_editor {

namespace {

bool holds(const std::vector<TrayEntry>& tray, const std::string& name)
{
    return std::ranges::find(tray, name, &TrayEntry::name) != tray.end();
}

bool is_number(const std::string& name)
{
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

bool listed_before(const TrayEntry& a, const TrayEntry& b)
{
    const auto order = is_number(a.name) && is_number(b.name) ? leading_int(a.name) <=> leading_int(b.name)
                                                              : to_lower(a.name) <=> to_lower(b.name);
    return order != 0 ? order < 0 : a.source < b.source;
}

} // namespace

std::vector<TrayEntry> job_library_entries(const DeviceLibrary& library)
{
    std::vector<TrayEntry> entries;
    for (const DeviceRecord& device : library)
        entries.push_back({device.name, tray_source_job_library});
    return entries;
}

std::vector<TrayEntry> tray_candidates(const std::vector<TrayEntry>& tray, std::vector<TrayEntry> offers)
{
    // Names such as 9, 10 and 1A have no consistent order, which a library sort must not be given.
    std::vector<TrayEntry> sorted;
    for (TrayEntry& offer : offers) {
        // Offers are checked against the tray but not against each other, so a name offered by two
        // sources is listed twice.
        if (holds(tray, offer.name))
            continue;
        // By value 9 precedes 10, but as text 10 precedes 1a and 1a precedes 9, a circle.
        // Inserting before the first entry that the offer precedes ends with any such order.
        const auto place =
            std::ranges::find_if(sorted, [&](const TrayEntry& next) { return listed_before(offer, next); });
        sorted.insert(place, std::move(offer));
    }
    return sorted;
}

void add_to_tray(Schematic& schematic, TrayEntry entry)
{
    if (holds(schematic.circuit.tray, entry.name))
        return;
    if (entry.source != tray_source_macro && lib_dev_find(schematic.library, entry.name))
        entry.source = tray_source_job_library;
    schematic.circuit.tray.push_back(std::move(entry));
}

} // namespace tessel::circuit_editor
