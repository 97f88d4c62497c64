// The mapper's short-lived index of one search window, cut into equal squares so that the thousands of small
// queries of a search need no descent.
#pragma once

#include "routing/ripup/engine/records.h"
#include "routing/ripup/engine/store/owner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <optional>
#include <span>
#include <vector>

namespace tessel::ripup {

class WindowCache {
public:
    /// What a query of the mapper asks first of an object, so that most of its tests need not look the object
    /// up: its box, its layer, its owner and whether the box is all of its shape.
    struct Entry {
        /// Which of the object's shape a clash test needs besides the box.
        enum class Form : uint8_t { box, round, upright_line, slanting_line };

        Box box;
        int node = 0;
        int owner_index = 0;
        int owner_net = no_net;
        /// As from `layer_bits`.
        uint8_t layers = every_layer_bits;
        Owner::Kind owner_kind = Owner::Kind::obstacle;
        Form form = Form::box;

        Owner owner() const { return {owner_kind, owner_index, owner_net}; }
    };

    /// Layers 0 to 6 have a bit each; the top bit stands for all further layers, which no query asks for.
    static constexpr int layers_with_a_bit = 7;
    static_assert(max_routing_layers <= layers_with_a_bit);
    static constexpr uint8_t every_layer_bits = 0xff;
    /// From every layer on, by layer: every query asks for these. Kept once for all, so that a query reads
    /// its bits rather than laying the table out first.
    static constexpr std::array<uint8_t, layers_with_a_bit + 1> own_layer_bits{
        every_layer_bits, 1, 2, 4, 8, 16, 32, 64};
    static constexpr bool has_own_bit(int layer)
    {
        static_assert(every_layer == -1);
        return static_cast<unsigned>(layer) + 1 <= layers_with_a_bit;
    }
    static constexpr uint8_t layer_bits(int layer)
    {
        return has_own_bit(layer) ? own_layer_bits[static_cast<unsigned>(layer) + 1]
                                  : uint8_t{1} << layers_with_a_bit;
    }

    /// Lists the entries in each square in the order given, and has `find_in_order` meet them in that order
    /// too until `take_places` is told otherwise.
    void build(const Box& window, std::span<const Entry> entries);
    /// Has `find_in_order` meet the k-th entry of the build at `places[k]`: the places are the numbers from
    /// 0, each once. The vector is taken, and the one held before handed back for its buffer. Needs no more
    /// than the count of the entries, so that the places can be found on another thread during the build.
    void take_places(std::vector<uint32_t>& places) { places_.swap(places); }
    void drop() { valid_ = false; }
    size_t bytes() const
    {
        return starts_.capacity() * sizeof(uint32_t) + entries_.capacity() * sizeof(Entry) +
               (indices_.capacity() + places_.capacity()) * sizeof(uint32_t);
    }

    bool is_of(const Box& window) const { return valid_ && window_ == window; }

    /// The sides of a box, in their order in memory, as the lanes of one vector.
    using Sides = int32_t __attribute__((vector_size(sizeof(Box))));
    static Sides sides_of(const Box& box) { return std::bit_cast<Sides>(box); }
    static Box box_of(Sides sides) { return std::bit_cast<Box>(sides); }

    /// Offers every entry that overlaps the area, given by its sides, and shares a layer with `layers`, until
    /// `found` returns true: in the first row of the area's squares that holds it, and there once for each of
    /// its squares. A row offers only the entries that begin in it, bar the first, which has met those that
    /// begin below. Returns whether `found` did, or nothing when the window does not cover the area.
    template <typename Found>
    std::optional<bool> find(Sides area, uint8_t layers, Found&& found) const
    {
        if (!(valid_ & within(area, window_ranges_)))
            return std::nullopt;
        Ranges ranges = ranges_around(area);
        const Sides squares = (area - window_corners_) >> shift_;
        const Entry* const entries = entries_.data();
        const int columns = columns_;
        const int width = squares[2] - squares[0] + 1;
        // From the second row on, an entry's bottom lies in the row or above: the range of its bottom begins
        // at the row's bottom instead of the least number, and then moves up a row at a time. Both ends of a
        // range move as its beginning does.
        const uint32_t second_row = window_.low.y + ((squares[1] + 1) << shift_);
        Offsets step = {0, second_row - std::bit_cast<uint32_t>(std::numeric_limits<int32_t>::min()), 0, 0};
        const uint32_t* starts = starts_.data() + squares[1] * columns + squares[0];
        for (int rows = squares[3] - squares[1]; rows >= 0; --rows, starts += columns) {
            const Entry* const end = entries + starts[width];
            for (const Entry* entry = entries + starts[0]; entry != end; ++entry)
                if (within(entry->box, ranges) && (entry->layers & layers) != 0 && found(*entry))
                    return true;
            ranges.from += step;
            ranges.limit = std::bit_cast<Sides>(std::bit_cast<Offsets>(ranges.limit) - step);
            step = row_step_;
        }
        return false;
    }
    template <typename Found>
    std::optional<bool> find(const Box& area, uint8_t layers, Found&& found) const
    {
        return find(sides_of(area), layers, found);
    }

    /// The place of an entry that `find` offers, in the order of `find_in_order`.
    uint32_t place_of(const Entry& entry) const { return places_[indices_[&entry - entries_.data()]]; }

    /// As `find`, but offers each entry once, in the order of their places, until `found` returns true.
    template <typename Found>
    std::optional<bool> find_in_order(Sides area, uint8_t layers, Found&& found) const
    {
        // A query meets a few entries, which are put in order as they come: mostly in order already, since
        // the places mostly follow the order of the build, which each square keeps. Many are sorted once all
        // have come. A query may come from another thread, so the space is its own.
        struct Met {
            uint32_t place;
            const Entry* entry;
        };
        constexpr int kept_at_hand = 64;
        std::array<Met, kept_at_hand> at_hand;
        int count = 0;
        std::vector<Met> many;
        const uint32_t* const places = places_.data();
        const uint32_t* const indices = indices_.data();
        const Entry* const first = entries_.data();
        const std::optional<bool> covered = find(area, layers, [&](const Entry& entry) {
            const Met met{places[indices[&entry - first]], &entry};
            if (count == kept_at_hand) {
                many.push_back(met);
                return false;
            }
            int at = count;
            while (at > 0 && met.place < at_hand[at - 1].place) {
                at_hand[at] = at_hand[at - 1];
                --at;
            }
            // An entry that lies in several squares is met in each.
            if (at > 0 && at_hand[at - 1].place == met.place) {
                for (; at < count; ++at)
                    at_hand[at] = at_hand[at + 1];
                return false;
            }
            at_hand[at] = met;
            if (++count == kept_at_hand)
                many.assign(at_hand.begin(), at_hand.end());
            return false;
        });
        if (!covered)
            return std::nullopt;
        std::span<const Met> in_order{at_hand.data(), static_cast<size_t>(count)};
        if (count == kept_at_hand) {
            const auto place = [](const Met& met) { return met.place; };
            std::ranges::sort(many, {}, place);
            many.erase(std::ranges::unique(many, {}, place).begin(), many.end());
            in_order = many;
        }
        return std::ranges::any_of(in_order, [&](const Met& met) { return found(*met.entry); });
    }

private:
    using Offsets = uint32_t __attribute__((vector_size(sizeof(Box))));
    static constexpr uint32_t sign_bit = 0x80000000u;

    /// For each side of a box the range in which it must lie, from `low` to `high`, as it is tested: a side
    /// lies there when its distance above `low` is no more than the range's, both taken without sign. Moved
    /// by half the unsigned range, the distances order as signed numbers, and one subtraction and one
    /// compare test all four sides.
    struct Ranges {
        /// `low`, moved by half the unsigned range.
        Offsets from;
        /// The ranges' lengths, moved likewise.
        Sides limit;
    };
    static Ranges ranges_of(Sides low, Sides high)
    {
        const auto from = std::bit_cast<Offsets>(low);
        const Offsets length = (std::bit_cast<Offsets>(high) - from) ^ sign_bit;
        return {from ^ sign_bit, std::bit_cast<Sides>(length)};
    }
    /// Those of the sides of an entry's box that overlaps the area: its left and bottom no further than the
    /// area's right and top, and its right and top no nearer than the area's left and bottom. As `ranges_of`
    /// gives them for the ranges from the least number to the area's right and top and from its left and
    /// bottom to the most.
    static Ranges ranges_around(Sides area)
    {
#if defined(__SSE2__)
        // The area's left and bottom moved by half the unsigned range, above two lanes of none; its right
        // and top above its left and bottom with their bits flipped, which is the most less each.
        const auto sides = std::bit_cast<__m128i>(area);
        const __m128i from =
            _mm_slli_si128(_mm_xor_si128(sides, _mm_set1_epi32(std::bit_cast<int32_t>(sign_bit))), 8);
        const __m128d flipped = _mm_castsi128_pd(_mm_xor_si128(sides, _mm_set1_epi32(-1)));
        const __m128i limit = _mm_castpd_si128(_mm_shuffle_pd(_mm_castsi128_pd(sides), flipped, 1));
        return {std::bit_cast<Offsets>(from), std::bit_cast<Sides>(limit)};
#else
        constexpr int32_t least = std::numeric_limits<int32_t>::min();
        constexpr int32_t most = std::numeric_limits<int32_t>::max();
        return ranges_of({least, least, area[0], area[1]}, {area[2], area[3], most, most});
#endif
    }
    static bool within(const Box& box, const Ranges& ranges)
    {
        return within(sides_of(box), ranges);
    }
    static bool within(Sides sides, const Ranges& ranges)
    {
        const Offsets moved = std::bit_cast<Offsets>(sides) - ranges.from;
        return none_of(std::bit_cast<Sides>(moved) > ranges.limit);
    }
    /// Whether no lane of a compare's result is set.
    static bool none_of(Sides lanes)
    {
#if defined(__SSE2__)
        return _mm_movemask_epi8(std::bit_cast<__m128i>(lanes)) == 0;
#else
        const auto halves = std::bit_cast<std::array<uint64_t, 2>>(lanes);
        return (halves[0] | halves[1]) == 0;
#endif
    }

    Point square_of(Point p) const
    {
        return {(p.x - window_.low.x) >> shift_, (p.y - window_.low.y) >> shift_};
    }
    Box squares_of(const Box& area) const
    {
        return {square_of(area.low), square_of(area.high)};
    }

    bool valid_ = false;
    Box window_;
    /// Those of the sides of a box that lies within the window.
    Ranges window_ranges_{};
    /// The window's lower left corner, in the lanes of both of a box's corners.
    Sides window_corners_{};
    /// The height of a row of squares, in the lane of a box's bottom.
    Offsets row_step_{};
    /// A square's side is two to this power.
    int shift_ = 0;
    int columns_ = 0;
    /// Where each square's entries begin, row by row, and where the last square's end.
    std::vector<uint32_t> starts_;
    std::vector<Entry> entries_;
    /// Which entry of the build each of `entries_` is.
    std::vector<uint32_t> indices_;
    /// The place of each entry of the build in the order in which the queries meet them.
    std::vector<uint32_t> places_;
    /// The squares that each entry meets, kept between the two rounds of a build.
    std::vector<Box> squares_;
    /// Where the entries' squares begin and end, as differences from square to square.
    std::vector<int32_t> counts_;
};

} // namespace tessel::ripup
