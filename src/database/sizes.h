// The job's tables of drill, pad and track sizes, and of heat reliefs. All lengths are in thou.
#pragma once

#include "database/item.h"

#include <array>
#include <cstdint>

namespace tessel {

/// The sizes of one size index.
struct Sizes {
    int32_t drill = 0;
    int32_t round_pad = 0;
    int32_t square_pad = 0;
    int32_t track = 0;
    int32_t round_finger_length = 0;
    int32_t round_finger_width = 0;
    int32_t square_finger_length = 0;
    int32_t square_finger_width = 0;

    bool operator==(const Sizes&) const = default;
};
using SizesTable = std::array<Sizes, size_index_count>;

/// The fields of `Sizes` by row number, in the order of files and tables: `sizes[s].*size_rows[r]`.
inline constexpr std::array size_rows{
    &Sizes::drill,
    &Sizes::round_pad,
    &Sizes::square_pad,
    &Sizes::track,
    &Sizes::round_finger_length,
    &Sizes::round_finger_width,
    &Sizes::square_finger_length,
    &Sizes::square_finger_width,
};

/// Per size index, bit r is set when the artwork uses row r.
using SizeUsage = std::array<uint8_t, size_index_count>;
constexpr uint8_t used_as_drill = 0x01;
constexpr uint8_t used_as_round_pad = 0x02;
constexpr uint8_t used_as_square_pad = 0x04;
constexpr uint8_t used_as_track = 0x08;
constexpr uint8_t used_as_round_finger = 0x30;
constexpr uint8_t used_as_square_finger = 0xC0;

/// The first four values of a heat relief are stored in one byte each.
constexpr int max_heat_relief_value = 255;

/// How pads with a drill in one range meet a power plane.
struct HeatRelief {
    int32_t track_width = 0;
    int32_t clearance = 0;
    int32_t channel_width = 0;
    int32_t antipad_clearance = 0;
    int32_t min_drill = 0;
    int32_t max_drill = 0;

    bool operator==(const HeatRelief&) const = default;
};
using HeatReliefTable = std::array<HeatRelief, 5>;

/// The first row whose range holds the diameter; the last row serves all others.
const HeatRelief& heat_relief_for_drill(const HeatReliefTable& table, int32_t drill);

} // namespace tessel
