// The eight directions in which a path moves over the routing grid.
#pragma once

#include "geometry/point.h"

#include <array>

namespace tessel::ripup {

/// The numbers index tables and bits, and fix the order in which a search tries its moves.
enum Direction : uint8_t { south, east, north, west, south_east, north_east, north_west, south_west };
constexpr int orthogonal_count = 4;
constexpr int direction_count = 8;

constexpr std::array<Point, direction_count> direction_steps{
    {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

constexpr bool is_diagonal(Direction direction)
{
    return direction >= orthogonal_count;
}

constexpr bool is_horizontal(Direction direction)
{
    return direction == east || direction == west;
}

constexpr Direction opposite(Direction direction)
{
    return static_cast<Direction>(direction ^ 2);
}

/// One bit for each direction.
using DirectionSet = uint8_t;

template <typename... Directions>
constexpr DirectionSet set_of(Directions... directions)
{
    return static_cast<DirectionSet>(((1 << directions) | ...));
}

/// By the orthogonal moves that bring a path nearer to a target, one bit each: those and the diagonals that
/// do. A diagonal comes nearer only when both of its steps do; otherwise it keeps the distance or adds to it.
constexpr std::array<DirectionSet, 16> with_nearer_diagonals = [] {
    std::array<DirectionSet, 16> sets{};
    for (unsigned orthogonal = 0; orthogonal < sets.size(); ++orthogonal) {
        // Bit i of `next` is the orthogonal bit of the direction after i: south east, north east, north west
        // and south west each pair one direction with the next.
        const unsigned next = (orthogonal >> 1) | (orthogonal & 1) << 3;
        sets[orthogonal] = static_cast<DirectionSet>(orthogonal | (orthogonal & next) << orthogonal_count);
    }
    return sets;
}();

/// The moves from `from` that bring a path nearer to `target`, counted in grid steps along both axes.
constexpr DirectionSet nearer_moves(Point from, Point target)
{
    const unsigned orthogonal = unsigned{target.y < from.y} << south | unsigned{target.x > from.x} << east |
                                unsigned{target.y > from.y} << north | unsigned{target.x < from.x} << west;
    return with_nearer_diagonals[orthogonal];
}

/// What may not follow a move: no path turns by more than 90 degrees, nor by more than 45 off a diagonal.
constexpr std::array<DirectionSet, direction_count> too_sharp_after{
    set_of(north, north_east, north_west),
    set_of(west, north_west, south_west),
    set_of(south, south_east, south_west),
    set_of(east, south_east, north_east),
    set_of(north_west, north, west, north_east, south_west),
    set_of(south_west, south, west, south_east, north_west),
    set_of(south_east, south, east, north_east, south_west),
    set_of(north_east, east, north, south_east, north_west)};

/// How a search reached a cell: by a move, by a via from another layer, or by starting there.
struct Arrival {
    static constexpr uint8_t first_via_code = direction_count;
    static constexpr uint8_t start_code = 14;

    uint8_t code = start_code;

    static constexpr Arrival by_via_from(int layer) { return {static_cast<uint8_t>(first_via_code + layer)}; }

    constexpr bool is_move() const { return code < first_via_code; }
    constexpr bool is_orthogonal_move() const { return code < orthogonal_count; }
    constexpr Direction direction() const { return static_cast<Direction>(code); }
    constexpr int via_layer() const { return code - first_via_code; }
};

} // namespace tessel::ripup
