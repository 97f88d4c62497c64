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

/// The kinds of thing that `add_any_thing` adds.
enum class ThingKind { box, round, upright_line, slanting_line };

/// Adds a thing of this kind at `at`, of any size up to about `size` across: a box from `at`, a round about
/// it, a horizontal or vertical line, or a line at any angle, both from `at` and of any even width.
inline void add_any_thing(Mapper& mapper, Draws& any, ThingKind kind, int layer, Owner owner, Point at,
                          int32_t size)
{
    switch (kind) {
    case ThingKind::box:
        mapper.mapper_add_box(layer, owner, Box{at, at + Point{any(0, size), any(0, size)}});
        break;
    case ThingKind::round:
        mapper.mapper_add_round(layer, owner, at, any(1, size / 2));
        break;
    case ThingKind::upright_line: {
        const int32_t length = any(-size, size);
        mapper.mapper_add_line(layer, owner, at, at + (any(0, 1) ? Point{length, 0} : Point{0, length}),
                               2 * any(1, 8));
        break;
    }
    case ThingKind::slanting_line:
        mapper.mapper_add_line(layer, owner, at, at + Point{any(-size, size), any(-size, size)},
                               2 * any(1, 8));
        break;
    }
}

} // namespace tessel::ripup
