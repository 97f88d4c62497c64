#include "routing/ripup/engine/store/quadtree_order.h"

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

/// How a point's way along an axis ends.
enum End : uint8_t { at_centre, short_of_first, short_of_second };

} // namespace

void QuadtreeOrder::Axis::lay_out(int32_t start, int32_t to)
{
    from = start;
    points.resize(static_cast<size_t>(to - from) + 1);
    fill(from, to, from, to, {});
}

void QuadtreeOrder::Axis::fill(int32_t node_from, int32_t node_to, int32_t first, int32_t last, PointWay way)
{
    // The points before the centre go to the first child, from the node's start to the centre less one; the
    // points after it to the second, from the centre on.
    const int32_t centre = (node_from + node_to) / 2;
    if (first <= centre && centre <= last)
        points[centre - from] = {way.steps, way.count, at_centre};
    const auto go = [&](uint64_t side, int32_t child_from, int32_t child_to, int32_t child_first,
                        int32_t child_last, End short_of) {
        if (child_first > child_last)
            return;
        if (child_to - child_from < least_child_side || way.count == most_steps) {
            for (int32_t point = child_first; point <= child_last; ++point)
                points[point - from] = {way.steps, way.count, short_of};
            return;
        }
        const auto steps = static_cast<uint32_t>(side << (32 - bits_per_step * (way.count + 1)));
        fill(child_from, child_to, child_first, child_last,
             {way.steps | steps, static_cast<uint8_t>(way.count + 1), at_centre});
    };
    go(first_side, node_from, centre - 1, first, std::min(last, centre - 1), short_of_first);
    go(second_side, centre, node_to, std::max(first, centre + 1), last, short_of_second);
}

QuadtreeOrder::PointWay QuadtreeOrder::Axis::object_way(int32_t low, int32_t high) const
{
    const auto last = static_cast<int32_t>(points.size()) - 1;
    const PointWay& a = points[std::max(low - from, 0)];
    const PointWay& b = points[std::min(high - from, last)];
    const uint32_t differ = a.steps ^ b.steps;
    const int apart = differ == 0 ? most_steps + 1 : std::countl_zero(differ) / bits_per_step;
    const int count = std::min({int{a.count}, int{b.count}, apart});
    // Both sides end at one node short of one child: the object stays there. Else it lies across.
    const bool across = !(a.count == b.count && count == a.count && a.end != at_centre && a.end == b.end);
    const uint32_t kept = count == 0 ? 0 : ~uint32_t{0} << (32 - bits_per_step * count);
    return {a.steps & kept, static_cast<uint8_t>(count), static_cast<uint8_t>(across)};
}

QuadtreeOrder::Laid QuadtreeOrder::way_down(const Box& box, uint32_t entry) const
{
    Laid laid{0, entry};
    if (!has_children_)
        return laid;
    const PointWay across = across_.object_way(box.low.x, box.high.x);
    laid.across = across.count;
    laid.way = uint64_t{across.steps} << 32;
    if (across.end == 0)
        return laid;
    const PointWay up = up_.object_way(box.low.y, box.high.y);
    laid.up = up.count;
    if (up.count > 0)
        laid.way |= goes_on << (64 - bits_per_step * (across.count + 1)) | up.steps;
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
    // A child keeps the other side of its parent, so a window too narrow either way has none.
    has_children_ = window.width() >= least_child_side && window.height() >= least_child_side;
    if (has_children_) {
        across_.lay_out(window.low.x, window.high.x);
        up_.lay_out(window.low.y, window.high.y);
    }
    laid_.resize(entries.size());
    size_t laid = 0;
    for (size_t k = 0; k < entries.size(); ++k)
        if (entries[k].box.overlaps(window))
            laid_[laid++] = way_down(entries[k].box, static_cast<uint32_t>(k));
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
    places.resize(entries.size());
    uint32_t place = 0;
    for (const Laid& each : laid_)
        places[each.entry] = place++;
    for (size_t k = 0; k < entries.size(); ++k)
        if (!entries[k].box.overlaps(window))
            places[k] = place++;
    return true;
}

} // namespace tessel::ripup
