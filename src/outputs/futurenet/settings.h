// The conversion variables and the partcode table of the Futurenet import, and the file that keeps them.
#pragma once

#include "database/part_ref.h"

namespace tessel::futurenet {

constexpr int max_text_length = 20;
constexpr int max_ic_prefix_length = 4;

struct Partcode {
    std::string futurenet{}; // The letters of a Futurenet reference.
    std::string tessel{};    // The part prefix that they become.
    std::string outline{};   // For a part that names none.

    bool operator==(const Partcode&) const = default;
};
/// Row k is the job's prefix index k + 1.
using PartcodeRows = std::array<Partcode, part_prefix_count>;

PartcodeRows default_partcodes();

struct ConversionVariables {
    std::string ic_outline_prefix = "DIL";
    int outline_attribute = 120;
    std::string user_data_text = "Part Field";
    std::string unconnected_signal = "N/C";
    int cut_off_level = 2;
    int cut_off_sheet = 1;

    bool operator==(const ConversionVariables&) const = default;
};

struct FuturenetSettings {
    std::array<std::string, 2> folders{"c:\\future", "c:\\future"}; // Only kept.
    ConversionVariables variables{};
    PartcodeRows partcodes = default_partcodes();

    bool operator==(const FuturenetSettings&) const = default;
};

/// The defaults, unless there are exactly as many bytes as the file should have.
FuturenetSettings fut_decode_settings(std::string_view bytes);
std::string fut_encode_settings(const FuturenetSettings& settings);

} // namespace tessel::futurenet
