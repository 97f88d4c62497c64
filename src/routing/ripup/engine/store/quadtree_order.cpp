#include "routing/ripup/engine/store/quadtree_order.h"

#include "routing/ripup/engine/allocation.h"

#include <algorithm>
#include <bit>

namespace tessel::ripup {
namespace {

/// A child is made only where it is at least this wide and high.
constexpr int32_t least_child_side = 4;

/// The steps of each kind, in the order in which a walk takes the subtrees: left before right, lower before
/// upper, and any of those after a node's own objects.
constexpr uint64_t first_side = 1;
constexpr uint64_t second_side = 2;
/// After the left and right steps: the way goes on by lower and upper ones.
constexpr uint64_t goes_on = 3;
constexpr int bits_per_step = 2;
/// Each step halves a side, and a board's 65536 thou come below 4 thou within 15 steps; each half of a way
/// has room for 16.
constexpr int most_steps = 15;

/// The steps along one axis from the interval `from` .. `to` for the object's `low` .. `high`: each step
/// down one side of the centre, while the child there would be wide enough, written into `way` from bit
/// `top` down. Returns how many, and whether the object then lies across the centre.
struct Steps {
    int count = 0;
    bool across = false;
};
[[gnu::always_inline]] inline Steps steps_along(int32_t from, int32_t to, int32_t low, int32_t high,
                                                uint64_t& way, int top)
{
    Steps steps;
    while (steps.count < most_steps) {
        const int32_t centre = (from + to) / 2;
        uint64_t side = 0;
        if (high < centre) {
            if (centre - 1 - from < least_child_side)
                return steps;
            to = centre - 1;
            side = first_side;
        } else if (centre < low) {
            if (to - centre < least_child_side)
                return steps;
            from = centre;
            side = second_side;
        } else {
            steps.across = true;
            return steps;
        }
        way |= side << (top - bits_per_step * (steps.count + 1));
        ++steps.count;
    }
    return steps;
}

} // namespace

QuadtreeOrder::Laid QuadtreeOrder::way_down(const Box& window, const Box& box, uint32_t entry)
{
    Laid laid{0, entry};
    // A child keeps the other side of its parent, so a window too narrow either way has none.
    if (window.width() < least_child_side || window.height() < least_child_side)
        return laid;
    const Steps across = steps_along(window.low.x, window.high.x, box.low.x, box.high.x, laid.way, 64);
    laid.across = static_cast<uint8_t>(across.count);
    if (!across.across)
        return laid;
    uint64_t up_way = 0;
    const Steps up = steps_along(window.low.y, window.high.y, box.low.y, box.high.y, up_way, 32);
    laid.up = static_cast<uint8_t>(up.count);
    if (up.count > 0)
        laid.way |= goes_on << (64 - bits_per_step * (across.count + 1)) | up_way;
    return laid;
}

uint32_t QuadtreeOrder::nodes_shared(const Laid& a, const Laid& b)
{
    const uint64_t differ = a.way ^ b.way;
    const int across = std::min(a.across, b.across);
    const auto first_apart = [](uint64_t bits) { return std::countl_zero(bits) / bits_per_step; };
    if (const uint64_t upper = differ >> 32; upper != 0 || a.across != b.across)
        return static_cast<uint32_t>(std::min(upper != 0 ? first_apart(upper << 32) : most_steps, across));
    // The same left and right steps: the lower and upper ones are alike as far as both go.
    const int up = std::min(a.up, b.up);
    const auto lower = static_cast<uint32_t>(differ);
    return static_cast<uint32_t>(across + std::min(lower != 0 ? first_apart(uint64_t{lower} << 32) : up, up));
}

bool QuadtreeOrder::order(const Box& window, std::span<const WindowCache::Entry> entries,
                          std::vector<uint32_t>& places)
{
    sr_resize_growing(laid_, entries.size(), Checkpoint::window_squares);
    size_t laid = 0;
    for (size_t k = 0; k < entries.size(); ++k)
        if (entries[k].box.overlaps(window))
            laid_[laid++] = way_down(window, entries[k].box, static_cast<uint32_t>(k));
    laid_.resize(laid);
    const auto objects = static_cast<int64_t>(laid_.size());
    bytes_ = bytes_per_block + objects * bytes_per_object;
    if (bytes_ > most_bytes)
        return false;
    // A node's own objects in the order laid, then its subtrees in turn.
    std::ranges::sort(laid_, [](const Laid& a, const Laid& b) {
        return a.way != b.way ? a.way < b.way : a.entry < b.entry;
    });
    // In that order, each way makes the nodes below those that it shares with the one before.
    int64_t nodes = 1;
    for (size_t k = 0; k < laid_.size(); ++k) {
        const uint32_t depth = laid_[k].across + laid_[k].up;
        nodes += depth - (k == 0 ? 0 : nodes_shared(laid_[k], laid_[k - 1]));
    }
    const int64_t blocks = (nodes + nodes_per_block - 1) / nodes_per_block;
    bytes_ = blocks * bytes_per_block + objects * bytes_per_object;
    if (bytes_ > most_bytes)
        return false;

    // A node with no objects of its own and one child would be passed over for that child, which leaves the
    // walk's order as it is.
    // The entries beyond the window follow in turn.
    sr_resize_growing(places, entries.size(), Checkpoint::window_items);
    uint32_t place = 0;
    for (const Laid& each : laid_)
        places[each.entry] = place++;
    for (size_t k = 0; k < entries.size(); ++k)
        if (!entries[k].box.overlaps(window))
            places[k] = place++;
    return true;
}

} // namespace tessel::ripup
