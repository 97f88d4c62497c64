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

/// What the wanted drawings hold, as each pass over the file reads it. The passes search the bytes in
/// their own ways, so a file that is not as Futurenet writes it may read differently in each.
struct PinList {
    std::vector<std::string> drawings{};
    std::vector<std::string> references{}; // Of the partcode pass, each DATA,2 record's in turn.
    std::vector<Symbol> symbols{};         // Of the parts pass: the DATA records and the pin numbers.
    std::vector<Symbol> wired_symbols{};   // Of the pin pass: the reference and the whole pins.
    std::vector<Signal> bus_signals{};
    std::vector<Signal> plain_signals{};
    int fields_outside_range = 0; // Fields asked for beyond the end of the data, which count as empty.
};

/// Walks the bytes of the file with a bracket depth that only searches change: a bracket counts wherever a
/// search passes it, also inside a text, and a search ends at a closing bracket, where its block ends.
class PinListScanner {
public:
    /// The file ends at an end-of-file mark.
    explicit PinListScanner(std::string_view text);

    size_t position = 0;
    int depth = 0;
    int fields_outside_range = 0;

    bool at_end() const { return position >= text_.size(); }

    /// Steps on to `target`, wherever it lies in a line; on a match that begins with a bracket, just past it.
    /// At a closing bracket it steps past that and fails.
    bool fut_find(std::string_view target);
    /// Moves onto `target` only when it lies before the current block ends; the depth stays.
    bool fut_block_has(std::string_view target);
    /// Leaves the block that the depth stands in, to the start of the line after its closing bracket.
    void fut_skip_block();
    bool fut_next_line();
    bool line_starts_with(std::string_view start) const;
    /// Field 0 runs from the position to the first comma or line end, field n follows the n-th of them, so
    /// past the end of its line it is read from the next. Empty when the data ends first, which counts.
    std::string fut_field(int number, size_t max_length = 80);

private:
    std::string_view text_;
};

constexpr int reference_attribute = 2;

bool fut_is_pin_list(std::string_view text);
PinList fut_read_pin_list(std::string_view text, const ConversionVariables& variables);

/// The id is "level-sheet". Only a drawing beyond the cut-off in both is left out.
bool fut_drawing_wanted(std::string_view id, const ConversionVariables& variables);

/// "U" of U12, "R1A" of R1A3.
std::string fut_letters(std::string_view reference);

} // namespace tessel::futurenet
