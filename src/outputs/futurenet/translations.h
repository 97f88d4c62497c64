// The names that the user gives to Futurenet buses and signals whose own are too long for a net.
#pragma once

#include "outputs/futurenet/pin_list.h"
#include "platform/result.h"

#include <optional>

namespace tessel::futurenet {

constexpr int max_bus_length = 3;
constexpr int max_bus_signal_length = 4;

struct Translation {
    Signal futurenet;
    Signal tessel;

    bool on_bus() const { return !futurenet.bus.empty(); }
    bool is_complete() const { return !tessel.name.empty() && (!on_bus() || !tessel.bus.empty()); }
};

/// Whether Futurenet made the name up, for a signal that the drawing leaves unnamed.
bool fut_is_generated_name(std::string_view name);

class Translations {
public:
    explicit Translations(std::vector<Translation> records) : records_(std::move(records)) {}

    const std::vector<Translation>& records() const { return records_; }
    std::optional<int> first_incomplete() const;

    /// The net's name; empty when the signal needs a translation and has none.
    std::string fut_translate(const Signal& signal) const;

    /// A name that is taken is refused. That of a bus goes to all its records.
    Result<> name_bus(int record, const std::string& name);
    Result<> name_signal(int record, const std::string& name);

private:
    std::vector<Translation> records_;
};

/// A record for each signal that needs one, those of buses first, with the names that already fit.
Translations fut_build_translations(const PinList& file);

/// A8 after A7: the letters of the name and its first number plus one.
std::string fut_next_name(const std::string& name);

} // namespace tessel::futurenet
