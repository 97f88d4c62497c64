// Reads a Futurenet "PINLIST,2" file: lines of comma-separated fields, in bracketed blocks.
//
//     PINLIST,2
//     (DRAWING,CPU.DWG,1-1
//     (SYM,7
//     DATA,2,U1
//     PIN,,CLOCK,1-1,5,23,3
//     )
//     (BUS,ADDRESS
//     SIG,0
//     )
//     SIG,CLOCK
//     )
#pragma once

#include "outputs/futurenet/settings.h"

#include <vector>

namespace tessel::futurenet {

constexpr int max_futurenet_name_length = 29;

struct Signal {
    std::string bus{}; // Empty for a plain signal.
    std::string name{};

    std::string text() const { return bus.empty() ? name : bus + '/' + name; }
    auto operator<=>(const Signal&) const = default;
};

struct DataRecord {
    std::string attribute; // A number, or a text of the user's own.
    std::string value;

    bool operator==(const DataRecord&) const = default;
};

struct PinRecord {
    Signal signal;
    int kind;
    std::string number; // As written, which may be a name.
};

struct Symbol {
    std::string number{};
    std::string reference{}; // Empty when it has none.
    std::vector<DataRecord> data{};
    std::vector<PinRecord> pins{};
};

/// What the wanted drawings hold.
struct PinList {
    std::vector<std::string> drawings{};
    std::vector<Symbol> symbols{};
    std::vector<Signal> bus_signals{};
    std::vector<Signal> plain_signals{};
    bool cut_short = false; // The file ends in the middle of a field, which counts as missing.
};

constexpr int reference_attribute = 2;

bool fut_is_pin_list(std::string_view text);
PinList fut_read_pin_list(std::string_view text, const ConversionVariables& variables);

/// The id is "level-sheet". Only a drawing beyond the cut-off in both is left out.
bool fut_drawing_wanted(std::string_view id, const ConversionVariables& variables);

/// "U" of U12, "R1A" of R1A3.
std::string fut_letters(std::string_view reference);

} // namespace tessel::futurenet
