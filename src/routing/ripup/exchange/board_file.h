// The board exchange file: the power nets' codes, the padstacks, the pins and the nets.
#pragma once

#include "database/files/block_writer.h"
#include "database/files/byte_cursor.h"
#include "database/nets.h"
#include "database/sizes.h"

namespace tessel::ripup {

struct Padstack {
    PadStyle style;
    /// 0 for a drilled pad, else the artwork layer, 1 or 2.
    int layer = drilled_layer;

    bool operator==(const Padstack&) const = default;
};

/// The box around a pad, relative to its centre.
Box pad_box(PadStyle style, const SizesTable& sizes);

struct BoardPin {
    static constexpr int no_padstack = 0;

    Point at;
    /// These two count from 1. A pad of the artwork has neither.
    int partpin = 0;
    int part = 0;
    /// Counts from 1. A pin without a pad only keeps its partpin number taken.
    int padstack = no_padstack;
    int track_size_index = 0;
};

struct BoardNet {
    int code = 0;
    std::vector<int> partpins;
};

struct BoardFile {
    /// 0 for a power name that no net carries.
    std::array<int, power_net_count> power_net_codes{};
    std::vector<Padstack> padstacks;
    /// The pins of the parts come first, so partpin n is at index n - 1.
    std::vector<BoardPin> pins;
    std::vector<BoardNet> nets;

    const Padstack& padstack_of(const BoardPin& pin) const { return padstacks[pin.padstack - 1]; }
};

void write_board_file(BlockWriter& out, const BoardFile& board);
/// Fails the cursor unless every number that refers to a padstack or a pin is good.
BoardFile read_board_file(ByteCursor& in);

} // namespace tessel::ripup
