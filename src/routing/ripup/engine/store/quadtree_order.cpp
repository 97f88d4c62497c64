#include "routing/ripup/engine/store/quadtree_order.h"

namespace tessel::ripup {
namespace {

/// A child is made only where it is at least this wide and high.
constexpr int32_t least_child_side = 4;

} // namespace

int64_t QuadtreeOrder::bytes() const
{
    const auto blocks = (static_cast<int64_t>(nodes_.size()) + nodes_per_block - 1) / nodes_per_block;
    return blocks * bytes_per_block + static_cast<int64_t>(laid_.size()) * bytes_per_object;
}

bool QuadtreeOrder::lay(int entry, const Box& box)
{
    int at = 0;
    for (;;) {
        const Box node = nodes_[at].box;
        const Point centre = node.centre();
        Side side = sides;
        Box child = node;
        if (box.high.x < centre.x) {
            side = left;
            child.high.x = centre.x - 1;
        } else if (centre.x < box.low.x) {
            side = right;
            child.low.x = centre.x;
        } else if (box.high.y < centre.y) {
            side = lower;
            child.high.y = centre.y - 1;
        } else if (centre.y < box.low.y) {
            side = upper;
            child.low.y = centre.y;
        }
        if (side == sides)
            break;
        int next = nodes_[at].children[side];
        if (next == none) {
            if (child.width() < least_child_side || child.height() < least_child_side)
                break;
            next = static_cast<int>(nodes_.size());
            nodes_[at].children[side] = next;
            nodes_.push_back({child});
            if (bytes() > most_bytes)
                return false;
        }
        at = next;
    }
    const int laid = static_cast<int>(laid_.size());
    laid_.push_back(entry);
    next_.push_back(none);
    Node& node = nodes_[at];
    (node.first == none ? node.first : next_[node.last]) = laid;
    node.last = laid;
    return bytes() <= most_bytes;
}

bool QuadtreeOrder::order(const Box& window, std::span<const WindowCache::Entry> entries,
                          std::vector<uint32_t>& places)
{
    nodes_.assign(1, Node{window});
    laid_.clear();
    next_.clear();
    for (size_t k = 0; k < entries.size(); ++k)
        if (entries[k].box.overlaps(window) && !lay(static_cast<int>(k), entries[k].box))
            return false;

    // A node with no objects of its own and one child would be passed over for that child, which leaves the
    // walk's order as it is.
    constexpr uint32_t unplaced = ~uint32_t{0};
    places.assign(entries.size(), unplaced);
    uint32_t place = 0;
    pending_.assign(1, 0);
    while (!pending_.empty()) {
        const Node& node = nodes_[pending_.back()];
        pending_.pop_back();
        for (int laid = node.first; laid != none; laid = next_[laid])
            places[laid_[laid]] = place++;
        for (int side = sides - 1; side >= 0; --side)
            if (node.children[side] != none)
                pending_.push_back(node.children[side]);
    }
    for (uint32_t& each : places)
        if (each == unplaced)
            each = place++;
    return true;
}

} // namespace tessel::ripup
