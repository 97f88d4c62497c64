// The order in which a search meets the objects of its window: that of a walk down a quadtree of the window,
// where such a tree keeps within the bytes that a window may take, and else that of the mapper's own tree.
#pragma once

#include "routing/ripup/engine/store/window_cache.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tessel::ripup {

/// Lays the objects of a window out in a quadtree, as they come, and reads off their places in its walk: at
/// each node its own objects in the order laid, then the left, right, lower and upper subtrees. A walk that
/// asks about an area passes over only the subtrees that hold nothing there, so any query meets what it
/// finds in the order of these places.
///
/// A node is split at its centre, (x0 + x1) / 2 and (y0 + y1) / 2. An object wholly left of the centre's x
/// goes to the left child (x0 .. cx - 1), wholly right of it to the right one (cx .. x1); an object across
/// it goes by y to the lower child (y0 .. cy - 1) or the upper one (cy .. y1) in the same way; one across
/// both stays. An object that touches the centre line counts as across it, so that a query whose area ends
/// on that line, which visits no child beyond it, still meets the object. A child is made only where its box
/// is at least 4 thou across both ways; else the object stays.
///
/// Where an object goes depends on its box alone, not on the objects laid before it: so each object's way
/// down is found by itself, and one sort of the ways gives both the walk's order and the nodes made.
class QuadtreeOrder {
public:
    /// What a window's tree may take: 24000 bytes for each 500 nodes begun, and 4 for each object laid.
    static constexpr int64_t most_bytes = 150000;
    static constexpr int64_t nodes_per_block = 500;
    static constexpr int64_t bytes_per_block = 24000;
    static constexpr int64_t bytes_per_object = 4;

    /// Lays out those of the entries, taken in turn, whose boxes overlap the window. Where the tree keeps
    /// within `most_bytes`, fills `places` with the place of each entry in its walk, the others following in
    /// turn, and returns true. Where it does not, returns false.
    bool order(const Box& window, std::span<const WindowCache::Entry> entries, std::vector<uint32_t>& places);
    /// What the last tree laid out takes, where that is at most `most_bytes`; else more than that.
    int64_t bytes() const { return bytes_; }

private:
    /// The most steps down that a window's tree allows each way.
    struct Shape {
        /// Whether the root has children at all.
        bool splits = false;
        int across = 0;
        int up = 0;
        /// How often the centre is tested each way, and both at once.
        int across_tests = 0;
        int up_tests = 0;
        int rounds = 0;
    };
    /// A node's way down from the root, so that comparing two of them tells which node a walk meets first:
    /// a node before its subtrees, and those in turn. An object's way takes the left and right steps first,
    /// until its box lies across the centre's x, and then the lower and upper ones. It holds two bits a step
    /// in the low bits that the window's shape needs: from the top, a slot for each left and right step the
    /// window allows and one more, then one for each lower and upper step. The left and right steps come
    /// first, followed by 0 where the way ends there or 3 where it goes on down; the lower and upper steps
    /// fill their slots from the top.
    using Way = uint64_t;
    struct Laid {
        Way way;
        /// The entry, in the order laid.
        uint32_t entry;
        /// How many steps each way its node lies down.
        uint8_t across = 0;
        uint8_t up = 0;
    };

    static Shape shape_of(const Box& window);
    /// Finds the ways of the objects laid, whose entries are in place.
    void lay_ways(const Box& window, const Shape& shape, std::span<const WindowCache::Entry> entries);
    /// Sets an object's way from its steps each way, as the descent leaves them.
    static void set_way(const Shape& shape, Laid& laid, uint32_t across_way, bool lies_across,
                        uint32_t up_way);
    /// How many nodes the ways share from the root down, the root not counted.
    static uint32_t nodes_shared(const Shape& shape, const Laid& a, const Laid& b);
    /// Sorts the objects laid by their ways, those alike in the order laid.
    void sort_ways(const Shape& shape);

    std::vector<Laid> laid_;
    std::vector<Laid> sorting_;
    /// The sort's counts of each digit, for each part of the ways.
    static constexpr int most_digit_bits = 10;
    static constexpr size_t parts = 2;
    std::array<uint32_t, parts << most_digit_bits> counts_{};
    /// The entries whose boxes lie beyond the window, in turn.
    std::vector<uint32_t> beyond_;
    int64_t bytes_ = 0;
};

} // namespace tessel::ripup
