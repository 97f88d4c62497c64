// What the tests of the rip-up engine's parts share: small boards built on the engine itself, and draws of
// whole numbers that are the same on every run.
#pragma once

#include "routing/ripup/engine/store/board.h"

#include <random>

namespace tessel::ripup {

/// Net 1 of pads 40 thou square at the given points, each on its layer or on every layer.
inline SrBoard board_with(int layers, const std::vector<std::pair<Point, int>>& pins)
{
    SrBoard board{{.count = layers}, {}};
    std::vector<int> partpins;
    for (const auto& [at, layer] : pins) {
        partpins.push_back(board.sr_new_pinstack());
        board.sr_set_pinstack_shape(partpins.back(), layer, Box{}.grown(20));
        board.sr_add_partpin(partpins.back(), 1, at);
    }
    board.sr_add_net(1, partpins);
    return board;
}

/// Net 1 from a pin at (0, 0) to one at (1000, 0), on every one of the layers.
inline SrBoard board_with_two_pins(int layers)
{
    return board_with(layers, {{{0, 0}, every_layer}, {{1000, 0}, every_layer}});
}

/// Whole numbers drawn evenly from a range, the same ones on every run for one seed.
class Draws {
public:
    explicit Draws(unsigned seed) : random_(seed) {}

    int32_t operator()(int32_t low, int32_t high)
    {
        return low + static_cast<int32_t>(random_() % (high - low + 1));
    }

private:
    std::mt19937 random_;
};

} // namespace tessel::ripup
