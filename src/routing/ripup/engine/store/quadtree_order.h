// The order in which a search meets the objects of its window: that of a walk down a quadtree of the window,
// where such a tree keeps within the bytes that a window may take, and else that of the mapper's own tree.
#pragma once

#include "routing/ripup/engine/store/window_cache.h"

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
class QuadtreeOrder {
public:
    /// What a window's tree may take: 24000 bytes for each 500 nodes begun, and 4 for each object laid.
    static constexpr int64_t most_bytes = 150000;
    static constexpr int nodes_per_block = 500;
    static constexpr int64_t bytes_per_block = 24000;
    static constexpr int64_t bytes_per_object = 4;

    /// Lays out those of the entries, taken in turn, whose boxes overlap the window. Where the tree keeps
    /// within `most_bytes`, fills `places` with the place of each entry in its walk, the others following in
    /// turn, and returns true. Where it does not, leaves `places` as it was and returns false.
    bool order(const Box& window, std::span<const WindowCache::Entry> entries, std::vector<uint32_t>& places);

    /// The bytes that the last tree laid out took, up to where it passed `most_bytes`.
    int64_t bytes() const;

private:
    static constexpr int none = -1;
    enum Side { left, right, lower, upper, sides };

    struct Node {
        Box box;
        std::array<int, sides> children{none, none, none, none};
        /// Its objects, as a list through `next_`, in the order laid.
        int first = none;
        int last = none;
    };

    /// Lays the entry out; false once the tree takes more than it may.
    bool lay(int entry, const Box& box);

    std::vector<Node> nodes_;
    /// The entries laid, and after each the next one at its node.
    std::vector<int> laid_;
    std::vector<int> next_;
    std::vector<int> pending_;
};

} // namespace tessel::ripup
