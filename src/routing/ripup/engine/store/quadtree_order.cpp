#include "routing/ripup/engine/store/quadtree_order.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/store/quadtree_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace tessel::ripup {

using namespace quadtree_layout;

QuadtreeOrder::Shape QuadtreeOrder::shape_of(const Box& window)
{
    Shape shape;
    // A child keeps the other side of its parent, so a window too narrow either way has none.
    if (window.width() < least_child_side || window.height() < least_child_side)
        return shape;
    shape.splits = true;
    shape.across = most_steps_along(window.width());
    shape.up = most_steps_along(window.height());
    // Past the most steps that an axis allows, one more test tells whether an object lies across the centre
    // there, unless the steps are at their most.
    shape.across_tests = std::min(shape.across + 1, most_steps);
    shape.up_tests = std::min(shape.up + 1, most_steps);
    shape.rounds = std::max(shape.across_tests, shape.up_tests);
    return shape;
}

[[gnu::always_inline]] inline void QuadtreeOrder::set_way(const Shape& shape, Laid& laid, uint32_t across_way,
                                                          bool lies_across, uint32_t up_way)
{
    // Each step of the descent shifted the ways by two, so the last step is the lowest two bits that are
    // not both 0; none is found at the top.
    const auto steps = [&](uint32_t way) {
        const int rounds = shape.rounds;
        return static_cast<uint32_t>(
            rounds - std::countr_zero(way | uint32_t{1} << (bits_per_step * rounds)) / bits_per_step);
    };
    const uint32_t across_steps = steps(across_way);
    const uint32_t up_steps = steps(up_way);
    // The left and right steps from the top of their slots, and the lower and upper ones from the top of
    // theirs.
    const int up_bits = bits_per_step * shape.up;
    const uint64_t across_part =
        (uint64_t{across_way} << bits_per_step) >> (bits_per_step * (shape.rounds - shape.across));
    const uint64_t up_part = uint64_t{up_way} >> (bits_per_step * (shape.rounds - shape.up));
    // Masks rather than branches: where the way goes on is as unpredictable as the steps.
    const uint64_t goes_up = uint64_t{0} - uint64_t{lies_across && up_steps > 0};
    const uint64_t marker = goes_on << (bits_per_step * (shape.across - static_cast<int>(across_steps)));
    laid.way = ((across_part | (marker & goes_up)) << up_bits) | (up_part & goes_up);
    laid.across = static_cast<uint8_t>(across_steps);
    laid.up = static_cast<uint8_t>(up_steps & goes_up);
}

void QuadtreeOrder::lay_ways(const Box& window, const Shape& shape,
                             std::span<const WindowCache::Entry> entries)
{
    if (!shape.splits) {
        for (Laid& each : laid_)
            each = {0, each.entry};
        return;
    }
#if defined(__SSE2__)
    // Two groups of four objects at once, whose descents do not wait for each other.
    constexpr size_t groups = 2;
    constexpr size_t batch = 4 * groups;
    const size_t count = laid_.size();
    for (size_t first = 0; first < count; first += batch) {
        __m128i low_x[groups], low_y[groups], high_x[groups], high_y[groups];
        for (size_t group = 0; group < groups; ++group) {
            // Four boxes' sides, lane by lane; the last box again where fewer are left.
            __m128i boxes[4];
            for (size_t lane = 0; lane < 4; ++lane)
                boxes[lane] = std::bit_cast<__m128i>(
                    entries[laid_[std::min(first + 4 * group + lane, count - 1)].entry].box);
            const __m128i lows_01 = _mm_unpacklo_epi32(boxes[0], boxes[1]);
            const __m128i lows_23 = _mm_unpacklo_epi32(boxes[2], boxes[3]);
            const __m128i highs_01 = _mm_unpackhi_epi32(boxes[0], boxes[1]);
            const __m128i highs_23 = _mm_unpackhi_epi32(boxes[2], boxes[3]);
            low_x[group] = _mm_unpacklo_epi64(lows_01, lows_23);
            low_y[group] = _mm_unpackhi_epi64(lows_01, lows_23);
            high_x[group] = _mm_unpacklo_epi64(highs_01, highs_23);
            high_y[group] = _mm_unpackhi_epi64(highs_01, highs_23);
        }
        Lanes across[groups], up[groups];
        for (size_t group = 0; group < groups; ++group)
            across[group] = Lanes{window.low.x, window.high.x, _mm_set1_epi32(-1)};
        descend(across, low_x, high_x, shape.across_tests, shape.rounds);
        // Only an object across the centre's x goes on by lower and upper steps.
        __m128i lies_across[groups];
        for (size_t group = 0; group < groups; ++group) {
            lies_across[group] = across[group].across(low_x[group], high_x[group]);
            up[group] = Lanes{window.low.y, window.high.y, lies_across[group]};
        }
        descend(up, low_y, high_y, shape.up_tests, shape.rounds);
        for (size_t group = 0; group < groups; ++group) {
            const auto across_ways = std::bit_cast<std::array<uint32_t, 4>>(across[group].way);
            const auto lies = std::bit_cast<std::array<uint32_t, 4>>(lies_across[group]);
            const auto up_ways = std::bit_cast<std::array<uint32_t, 4>>(up[group].way);
            for (size_t lane = 0; lane < 4 && first + 4 * group + lane < count; ++lane)
                set_way(shape, laid_[first + 4 * group + lane], across_ways[lane], lies[lane] != 0,
                        up_ways[lane]);
        }
    }
#else
    for (Laid& laid : laid_) {
        const Box& box = entries[laid.entry].box;
        const Steps across =
            steps_along(window.low.x, window.high.x, box.low.x, box.high.x, shape.across_tests, shape.rounds);
        const Steps up =
            steps_along(window.low.y, window.high.y, box.low.y, box.high.y, shape.up_tests, shape.rounds);
        set_way(shape, laid, across.way, across.across, up.way);
    }
#endif
}

[[gnu::always_inline]] inline uint32_t QuadtreeOrder::nodes_shared(const Shape& shape, const Laid& a,
                                                                   const Laid& b)
{
    // The ways alike in their first `alike` slots, counting the one after the left and right steps that
    // says whether the way goes on. The lowest bit stands for a difference past the last slot, so that ways
    // alike throughout need no branch of their own: the ways take at most 62 bits.
    const uint64_t differ = (a.way ^ b.way) << 1 | 1;
    const int slots = shape.across + 1 + shape.up;
    const int alike = (std::countl_zero(differ) + 1 - (64 - bits_per_step * slots)) / bits_per_step;
    // Ways that take other left and right steps part at or before the shorter of them. Else the same left
    // and right steps, and both go on or neither does.
    const int apart = std::min<int>(a.across, b.across);
    const int below = a.across + std::min({alike - (shape.across + 1), int{a.up}, int{b.up}});
    return static_cast<uint32_t>(alike <= apart ? alike : below);
}

void QuadtreeOrder::sort_ways(const Shape& shape)
{
    // A sort of the ways digit by digit from the lowest, each pass keeping the order of those alike, leaves
    // ways alike in the order laid. It takes no branch on what it compares.
    const int bits = bits_per_step * (shape.across + 1 + shape.up);
    const int passes = (bits + most_digit_bits - 1) / most_digit_bits;
    const int digit_bits = (bits + passes - 1) / passes;
    const uint64_t digit = (uint64_t{1} << digit_bits) - 1;
    // The ways in parts, each with counts of its own, so that the parts' moves do not wait for each other:
    // where many ways in a row have the same digit, each move to its bucket waits for the one before.
    const size_t size = laid_.size();
    const size_t part = size / parts;
    sr_resize_growing(sorting_, size, Checkpoint::window_squares);
    // Each digit's counts for the parts side by side, in the order in which their buckets follow.
    uint32_t* const counts = counts_.data();
    for (int pass = 0; pass < passes; ++pass) {
        const int shift = digit_bits * pass;
        // The last pass may take fewer bits.
        const size_t digits = size_t{1} << std::min(digit_bits, bits - shift);
        const auto bucket = [&](const Laid& laid, size_t in_part) {
            return counts + (((laid.way >> shift) & digit) * parts + in_part);
        };
        std::fill_n(counts, digits * parts, 0);
        for (size_t k = 0; k < part; ++k)
#pragma GCC unroll 8
            for (size_t p = 0; p < parts; ++p)
                ++*bucket(laid_[p * part + k], p);
        for (size_t k = parts * part; k < size; ++k)
            ++*bucket(laid_[k], parts - 1);
        // A digit that all the ways share leaves them as they are.
        uint32_t sharing = 0;
        for (size_t p = 0; p < parts; ++p)
            sharing += *bucket(laid_[0], p);
        if (sharing == size)
            continue;
        starts_from_counts(counts, digits * parts);
        for (size_t k = 0; k < part; ++k)
#pragma GCC unroll 8
            for (size_t p = 0; p < parts; ++p) {
                const Laid& laid = laid_[p * part + k];
                sorting_[(*bucket(laid, p))++] = laid;
            }
        for (size_t k = parts * part; k < size; ++k)
            sorting_[(*bucket(laid_[k], parts - 1))++] = laid_[k];
        std::swap(laid_, sorting_);
    }
}

bool QuadtreeOrder::order(const Box& window, std::span<const WindowCache::Entry> entries,
                          std::vector<uint32_t>& places)
{
    const Shape shape = shape_of(window);
    sr_resize_growing(laid_, entries.size(), Checkpoint::window_squares);
    sr_resize_growing(beyond_, entries.size(), Checkpoint::window_squares);
    // Each entry is written to both lists, and counted in the one that its box is for: a few lie beyond the
    // window, at no foreseeable place.
    size_t laid = 0;
    size_t beyond = 0;
    for (size_t k = 0; k < entries.size(); ++k) {
        const bool overlaps = overlaps_window(window, entries[k].box);
        laid_[laid].entry = static_cast<uint32_t>(k);
        beyond_[beyond] = static_cast<uint32_t>(k);
        laid += overlaps;
        beyond += !overlaps;
    }
    laid_.resize(laid);
    const auto objects = static_cast<int64_t>(laid_.size());
    bytes_ = bytes_per_block + objects * bytes_per_object;
    if (bytes_ > most_bytes)
        return false;
    lay_ways(window, shape, entries);
    // A node's own objects in the order laid, then its subtrees in turn.
    if (!laid_.empty())
        sort_ways(shape);
    // In that order, each way makes the nodes below those that it shares with the one before.
    int64_t nodes = 1;
    for (size_t k = 0; k < laid_.size(); ++k) {
        const uint32_t depth = laid_[k].across + laid_[k].up;
        nodes += depth - (k == 0 ? 0 : nodes_shared(shape, laid_[k], laid_[k - 1]));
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
    for (size_t k = 0; k < beyond; ++k)
        places[beyond_[k]] = place++;
    return true;
}

} // namespace tessel::ripup
