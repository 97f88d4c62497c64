// The steps of a window quadtree's layout that run for every object: the way down each axis, four objects at
// a time and with no branch on where they lie, the test for the window, and the starts of the sort's
// buckets. They stay inline, as the layout's loops in quadtree_order.cpp must keep them in one unit.
#pragma once

#include "geometry/point.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessel::ripup::quadtree_layout {

/// A child is made only where it is at least this wide and high.
constexpr int32_t least_child_side = 4;

/// The steps of each kind, in the order in which a walk takes the subtrees: left before right, lower before
/// upper, and any of those after a node's own objects.
constexpr uint32_t first_side = 1;
constexpr uint32_t second_side = 2;
/// After the left and right steps: the way goes on by lower and upper ones.
constexpr uint64_t goes_on = 3;
constexpr int bits_per_step = 2;
/// Each step halves a side, and a board's 65536 thou come below 4 thou within 15 steps.
constexpr int most_steps = 15;

/// The most steps that any object can take along an axis of `side` thou, at most `most_steps`: a child's
/// side is at most half its parent's, rounded up, whichever way the centre rounds.
inline int most_steps_along(int32_t side)
{
    int steps = 0;
    for (int64_t child = (int64_t{side} + 1) / 2; child >= least_child_side && steps < most_steps;
         child = (child + 1) / 2)
        ++steps;
    return steps;
}

#if !defined(__SSE2__)
/// An object's steps along one axis, as the descent below leaves them.
struct Steps {
    /// Two bits a step, the first highest, shifted up by two at each test of the centre.
    uint32_t way = 0;
    /// Whether the object stopped where it lies across the centre.
    bool across = false;
};

/// The steps along one axis from the interval `from` .. `to` for the object's `low` .. `high`: each step
/// down one side of the centre, while the child there would be wide enough. The centre is tested `tests`
/// times at most, and the way shifted at each of `rounds` rounds, after the object has stopped too.
inline Steps steps_along(int32_t from, int32_t to, int32_t low, int32_t high, int tests, int rounds)
{
    Steps steps;
    bool going = true;
    for (int round = 0; round < rounds; ++round) {
        going = going && round < tests;
        const int32_t centre = (from + to) / 2;
        const bool first = high < centre;
        const bool second = !first && centre < low;
        steps.across = steps.across || (going && !first && !second);
        going = going && ((first && centre - 1 - from >= least_child_side) ||
                          (second && to - centre >= least_child_side));
        uint32_t side = 0;
        if (going && first) {
            to = centre - 1;
            side = first_side;
        } else if (going) {
            from = centre;
            side = second_side;
        }
        steps.way = steps.way << bits_per_step | side;
    }
    return steps;
}

#else
/// Four objects' descent along one axis at once, each lane as `steps_along` has it: each test of the centre
/// updates every lane whatever it finds, by masks, so that no branch depends on where an object lies. The
/// left and right steps are unpredictable, and a mispredicted branch at each of them would cost more than
/// the whole test.
struct Lanes {
    __m128i from = _mm_setzero_si128();
    __m128i to = _mm_setzero_si128();
    __m128i way = _mm_setzero_si128();
    /// All ones while the object goes down.
    __m128i going = _mm_set1_epi32(-1);

    Lanes() = default;
    Lanes(int32_t low, int32_t high, __m128i going_from_root)
        : from(_mm_set1_epi32(low)), to(_mm_set1_epi32(high)), going(going_from_root)
    {
    }

    /// The sum halved towards zero, as integer division has it.
    __m128i centre() const
    {
        const __m128i sum = _mm_add_epi32(from, to);
        return _mm_srai_epi32(_mm_add_epi32(sum, _mm_srli_epi32(sum, 31)), 1);
    }

    [[gnu::always_inline]] void test_centre(__m128i low, __m128i high)
    {
        const __m128i middle = centre();
        const __m128i first = _mm_cmpgt_epi32(middle, high);
        const __m128i second = _mm_andnot_si128(first, _mm_cmpgt_epi32(low, middle));
        // The child's side less one: centre - 1 - from >= least_child_side, and to - centre the same.
        const __m128i first_width = _mm_sub_epi32(middle, from);
        const __m128i second_width = _mm_sub_epi32(to, middle);
        const __m128i down_first = _mm_and_si128(
            going, _mm_and_si128(first, _mm_cmpgt_epi32(first_width, _mm_set1_epi32(least_child_side))));
        const __m128i down_second = _mm_and_si128(
            going,
            _mm_and_si128(second, _mm_cmpgt_epi32(second_width, _mm_set1_epi32(least_child_side - 1))));
        going = _mm_or_si128(down_first, down_second);
        // To centre - 1 or from centre, where the lane goes that way.
        to = _mm_sub_epi32(to, _mm_and_si128(down_first, _mm_add_epi32(second_width, _mm_set1_epi32(1))));
        from = _mm_add_epi32(from, _mm_and_si128(down_second, first_width));
        // 1 for the first side, 2 for the second, where the lane went on.
        const __m128i side = _mm_and_si128(going, _mm_add_epi32(first, _mm_set1_epi32(2)));
        way = _mm_or_si128(_mm_slli_epi32(way, bits_per_step), side);
    }

    /// All ones where the object stopped where it lies across the centre: not where it stopped because the
    /// child would be too narrow, and not where it still goes on past the most tests.
    __m128i across(__m128i low, __m128i high) const
    {
        const __m128i middle = centre();
        const __m128i beside = _mm_or_si128(_mm_cmpgt_epi32(middle, high), _mm_cmpgt_epi32(low, middle));
        return _mm_cmpeq_epi32(_mm_or_si128(beside, going), _mm_setzero_si128());
    }
};

/// Runs the descents of groups of lanes along one axis: `tests` tests of the centre at most, and none once
/// every lane has stopped; then shifts the ways as the rest of `rounds` rounds would have.
template <size_t groups>
[[gnu::always_inline]] inline void descend(Lanes (&lanes)[groups], const __m128i (&lows)[groups],
                                           const __m128i (&highs)[groups], int tests, int rounds)
{
    int round = 0;
    while (round < tests) {
        __m128i going = _mm_setzero_si128();
#pragma GCC unroll 4
        for (size_t group = 0; group < groups; ++group) {
            lanes[group].test_centre(lows[group], highs[group]);
            going = _mm_or_si128(going, lanes[group].going);
        }
        ++round;
        if (_mm_movemask_epi8(going) == 0)
            break;
    }
    const __m128i rest = _mm_cvtsi32_si128(bits_per_step * (rounds - round));
#pragma GCC unroll 4
    for (size_t group = 0; group < groups; ++group)
        lanes[group].way = _mm_sll_epi32(lanes[group].way, rest);
}
#endif

/// As `Box::overlaps`, with no branch on what it finds.
[[gnu::always_inline]] inline bool overlaps_window(const Box& window, const Box& box)
{
#if defined(__SSE2__)
    // The box's left, bottom, and its right and top with their bits flipped, which turns greater into less:
    // each no more than the window's right, top, and its left and bottom flipped.
    const __m128i flip = _mm_set_epi32(-1, -1, 0, 0);
    const __m128i sides = _mm_xor_si128(std::bit_cast<__m128i>(box), flip);
    const __m128i most =
        _mm_xor_si128(_mm_set_epi32(window.low.y, window.low.x, window.high.y, window.high.x), flip);
    return _mm_movemask_epi8(_mm_cmpgt_epi32(sides, most)) == 0;
#else
    return (box.low.x <= window.high.x) & (window.low.x <= box.high.x) & (box.low.y <= window.high.y) &
           (window.low.y <= box.high.y);
#endif
}

/// Turns `size` counts, a multiple of 4, into where each bucket starts: the sum of those before it.
inline void starts_from_counts(uint32_t* counts, size_t size)
{
#if defined(__SSE2__)
    // Four at a time: the sums within the four, and those of all before them.
    __m128i before = _mm_setzero_si128();
    for (size_t k = 0; k < size; k += 4) {
        auto* const four = reinterpret_cast<__m128i*>(counts + k);
        const __m128i each = _mm_loadu_si128(four);
        __m128i sums = _mm_add_epi32(each, _mm_slli_si128(each, 4));
        sums = _mm_add_epi32(sums, _mm_slli_si128(sums, 8));
        _mm_storeu_si128(four, _mm_add_epi32(before, _mm_sub_epi32(sums, each)));
        before = _mm_add_epi32(before, _mm_shuffle_epi32(sums, 0xff));
    }
#else
    uint32_t start = 0;
    for (size_t k = 0; k < size; ++k)
        start += std::exchange(counts[k], start);
#endif
}

} // namespace tessel::ripup::quadtree_layout
