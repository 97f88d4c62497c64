/*
 * Decides which Futurenet signals need a name from the user, keeps those names and turns a signal
 * into its net name. fut_build_translations makes the records from the pin list, name_bus and
 * name_signal fill them in, and fut_translate reads them once the wiring is converted. A clash
 * between two records is refused when a name is entered, because equal names would join two
 * separate nets.
 */
#include "outputs/futurenet/translations.h"

#include "database/nets.h"
#include "platform/text.h"

#include <algorithm>
#include <set>

namespace tessel::futurenet {
namespace {

bool fits(const std::string& name, int max_length)
{
    return std::ssize(name) <= max_length;
}

/// A name that Futurenet made up is cut to fit only off a bus.
bool needs_translation(const Signal& signal)
{
    if (signal.bus.empty())
        return !fits(signal.name, max_net_name_length) && !fut_is_generated_name(signal.name);
    return !fits(signal.bus, max_bus_length) || !fits(signal.name, max_bus_signal_length);
}

Signal names_that_fit(const Signal& signal)
{
    // A bus ADDR with signal A0 starts as an empty bus name and A0: four letters are too many for
    // a bus, but A0 fits.
    return {fits(signal.bus, max_bus_length) ? signal.bus : "",
            fits(signal.name, max_bus_signal_length) ? signal.name : ""};
}

bool same_net_name(const Signal& a, const Signal& b)
{
    return equal_ignoring_case(a.bus, b.bus) && equal_ignoring_case(a.name, b.name);
}

} // namespace

bool fut_is_generated_name(std::string_view name)
{
    return name.starts_with("***");
}

std::optional<int> Translations::first_incomplete() const
{
    const auto found = std::ranges::find_if_not(records_, &Translation::is_complete);
    return found == records_.end() ? std::nullopt : std::optional{static_cast<int>(found - records_.begin())};
}

std::string Translations::fut_translate(const Signal& signal) const
{
    // Drops the first star and cuts the rest, so ***12 becomes **12. Such a signal off a bus has
    // no record, so this must come before the lookup.
    if (signal.bus.empty() && fut_is_generated_name(signal.name))
        return signal.name.substr(1, max_net_name_length);
    if (!needs_translation(signal))
        return signal.text();
    const auto record = std::ranges::find(records_, signal, &Translation::futurenet);
    return record != records_.end() && record->is_complete() ? record->tessel.text() : "";
}

// The record must be on a bus, since the empty bus of a plain record would match all plain ones.
// Two Futurenet buses may share a Tessel bus while their signals differ: if DATA is already AB
// with D1, ADDR with D0 may become AB too, but ADDR with D1 may not.
Result<> Translations::name_bus(int record, const std::string& name)
{
    const std::string bus = records_[record].futurenet.bus;
    const auto would_be_joined = [&](const Translation& other) {
        return other.futurenet.bus != bus && std::ranges::any_of(records_, [&](const Translation& own) {
                   return own.futurenet.bus == bus && same_net_name({name, own.tessel.name}, other.tessel);
               });
    };
    for (const Translation& other : records_)
        if (equal_ignoring_case(other.tessel.bus, name) &&
            (other.tessel.name.empty() || would_be_joined(other)))
            return Failure{"Bus name used already"};

    for (Translation& own : records_)
        if (own.futurenet.bus == bus)
            own.tessel.bus = name;
    return {};
}

Result<> Translations::name_signal(int record, const std::string& name)
{
    Translation& own = records_[record];
    if (!own.on_bus()) {
        const auto has_the_name = [&](const Translation& other) {
            return !other.on_bus() && other.tessel.name == name;
        };
        if (std::ranges::any_of(records_, has_the_name))
            return Failure{"Signal name used already"};
        own.tessel.name = name;
        return {};
    }
    // Until a bus has its name, only its own signals can clash.
    const auto has_the_name = [&](const Translation& other) {
        // Two buses without a Tessel name may both hold D0; name_bus makes the comparison when the
        // second of them is named.
        return same_net_name(other.tessel, {own.tessel.bus, name}) &&
               (!own.tessel.bus.empty() || other.futurenet.bus == own.futurenet.bus);
    };
    if (std::ranges::any_of(records_, has_the_name))
        return Failure{"Bus/Signal name used already"};
    own.tessel.name = name;
    return {};
}

Translations fut_build_translations(const PinList& file)
{
    std::vector<Translation> records;
    std::set<Signal> seen;
    for (const std::vector<Signal>* group : {&file.bus_signals, &file.plain_signals})
        for (const Signal& signal : *group)
            if (needs_translation(signal) && seen.insert(signal).second)
                records.push_back({signal, names_that_fit(signal)});
    return Translations{std::move(records)};
}

std::string fut_next_name(const std::string& name)
{
    // The number is written anew without leading zeros: D07 gives D8.
    return fut_letters(name) + std::to_string(job_part_ref_number(name) + 1);
}

} // namespace tessel::futurenet
