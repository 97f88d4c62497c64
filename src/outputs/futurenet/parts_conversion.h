// Turns the symbols of a pin list into parts.
#pragma once

#include "database/parts.h"
#include "outputs/futurenet/partcode_table.h"
#include "outputs/futurenet/problem_report.h"

#include <map>

namespace tessel::futurenet {

/// A symbol, which may be one gate of several, and the part that it belongs to.
struct PartSymbol {
    const Symbol* symbol;
    PartRef part;
};

/// Reports and leaves out the symbols whose reference can't become a part's.
std::vector<PartSymbol> fut_resolve_references(const PinList& file, const PartcodeTable& table,
                                               ProblemReport& report);

/// The symbols of the pin pass with the parts that their references resolved to; the others are left out.
std::vector<PartSymbol> fut_wired_symbols(const PinList& file, const std::vector<PartSymbol>& resolved);

/// The highest pin number of each part at the last import. A part for which it changes gets its outline anew.
using HighestPins = std::map<PartRef, int>;

/// Adds to `parts`. One that is there already keeps its place on the board.
void fut_convert_parts(PartList& parts, const std::vector<PartSymbol>& symbols, const PartcodeRows& partcodes,
                       const ConversionVariables& variables, HighestPins& highest_pins);

/// Deletes and reports the parts that no symbol belongs to. `prefixes` are those that they had.
void fut_delete_unused_parts(PartList& parts, const std::vector<PartSymbol>& symbols,
                             const PartPrefixTable& prefixes, ProblemReport& report);

} // namespace tessel::futurenet
