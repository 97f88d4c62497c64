// The partcode table while the import runs: which Futurenet letters become which part prefix.
#pragma once

#include "database/parts.h"
#include "outputs/futurenet/pin_list.h"

#include <bitset>
#include <optional>

namespace tessel::futurenet {

enum class PartcodeColumn { futurenet, tessel, outline };

struct PartcodeTable {
    PartcodeRows rows{};
    std::bitset<part_prefix_count> used{};      // By the file of the last import.
    std::bitset<part_prefix_count> generated{}; // Its prefix was made up.

    /// 0 when no row in use has the reference's letters.
    int prefix_index(std::string_view reference) const;

    /// How much may be typed into a field.
    int field_length(int row, PartcodeColumn column) const;
    /// False, and nothing changes, for a prefix that a row in use already has.
    bool enter(int row, PartcodeColumn column, const std::string& text);
};

/// The rows that the file uses, with one added for each partcode that they lack and all others emptied.
/// No two have the same prefix. Nothing when the table is too small.
std::optional<PartcodeTable> fut_collect_partcodes(const PinList& file, const PartcodeRows& rows);

} // namespace tessel::futurenet
