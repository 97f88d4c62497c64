// Part references (R12) and pin references (R12.3), and the table of prefixes behind them.
#pragma once

#include "database/question.h"

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace tessel {

constexpr int part_prefix_count = 32;
constexpr int max_prefix_length = 2;
constexpr int max_prefix_description_length = 31;
constexpr int max_part_number = 2047;
constexpr int max_pin_number = 255;

struct PartPrefix {
    std::string code{}; // Empty in a free slot.
    std::string description{};

    bool operator==(const PartPrefix&) const = default;
};
/// Prefix index k is entry k - 1.
using PartPrefixTable = std::array<PartPrefix, part_prefix_count>;

struct PartRef {
    int prefix = 0; // Prefix index, 1 to 32; 0 for none.
    int number = 0;

    /// One number per reference, as a key.
    constexpr int packed() const { return prefix | number << 6; }
    auto operator<=>(const PartRef&) const = default;
};

/// The letters of a prefix index; empty for an index outside the table.
std::string job_prefix_code(const PartPrefixTable& prefixes, int prefix_index);

/// "R12", and "R12.3".
std::string job_part_ref_text(const PartPrefixTable& prefixes, PartRef part);
std::string job_pin_ref_text(const PartPrefixTable& prefixes, PartRef part, int pin);

/// The prefix index of the text's leading letters, whatever their case; 0 when there is none.
int job_part_prefix_index(const PartPrefixTable& prefixes, std::string_view text);

/// The same, but offers to add an unknown prefix to the table. 0 when refused or the table is full.
int job_part_prefix_index_add(PartPrefixTable& prefixes, std::string_view text, const AskUser& ask);

/// The first run of digits, and the digits right after the first full stop; 0 when there are none.
int job_part_ref_number(std::string_view text);
int job_pin_ref_number(std::string_view text);

/// Orders references by their text, then by their numeric suffix: C2, C10, R1. Negative, 0 or positive.
int job_ref_compare(std::string_view a, std::string_view b);

} // namespace tessel
