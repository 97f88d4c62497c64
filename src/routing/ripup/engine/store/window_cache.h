// The mapper's short-lived index of one search window, cut into equal squares so that the thousands of small
// queries of a search need no descent.
#pragma once

#include "routing/ripup/engine/records.h"
#include "routing/ripup/engine/store/owner.h"

#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <optional>
#include <span>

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
    static constexpr bool has_own_bit(int layer)
    {
        return layer == every_layer || (layer >= 0 && layer < layers_with_a_bit);
    }
    static constexpr uint8_t layer_bits(int layer)
    {
        if (layer == every_layer)
            return every_layer_bits;
        return static_cast<uint8_t>(1u << (has_own_bit(layer) ? layer : layers_with_a_bit));
    }

    void build(const Box& window, std::span<const Entry> entries);
    void drop() { valid_ = false; }
    size_t bytes() const
    {
        return starts_.capacity() * sizeof(uint32_t) + entries_.capacity() * sizeof(Entry);
    }

    bool is_of(const Box& window) const { return valid_ && window_ == window; }

    /// Offers every entry that overlaps the area and shares a layer with `layers`, until `found` returns
    /// true: in the first row of the area's squares that holds it, and there once for each of its squares. A
    /// row offers only the entries that begin in it, bar the first, which has met those that begin below.
    /// Returns whether `found` did, or nothing when the window does not cover the area.
    template <typename Found>
    std::optional<bool> find(const Box& area, uint8_t layers, Found&& found) const
    {
        const Sides sides = {area.low.x, area.low.y, area.high.x, area.high.y};
        if (!(valid_ & within(sides, window_ranges_)))
            return std::nullopt;
        // The sides of an offered entry's box, in their order in memory: its left and bottom no further than
        // the area's right and top, and not below the row either after the first; its right and top no
        // nearer than the area's left and bottom. These are the ranges that `ranges_of` gives for them, from
        // the least number to the area's right and top and from its left and bottom to the most.
        Ranges ranges{{0, 0, static_cast<uint32_t>(area.low.x) ^ sign_bit,
                       static_cast<uint32_t>(area.low.y) ^ sign_bit},
                      {area.high.x, area.high.y, ~area.low.x, ~area.low.y}};
        const Box squares = squares_of(area);
        const Entry* const entries = entries_.data();
        const int columns = columns_;
        const int width = squares.high.x - squares.low.x + 1;
        const int32_t height = int32_t{1} << shift_;
        int32_t row_bottom = window_.low.y + (squares.low.y << shift_);
        const uint32_t* starts = starts_.data() + squares.low.y * columns + squares.low.x;
        for (int rows = squares.high.y - squares.low.y; rows >= 0; --rows, starts += columns) {
            const Entry* const end = entries + starts[width];
            for (const Entry* entry = entries + starts[0]; entry != end; ++entry)
                if (within(entry->box, ranges) && (entry->layers & layers) != 0 && found(*entry))
                    return true;
            // From the next row on, an entry's bottom lies in it or above.
            row_bottom += height;
            ranges.from[1] = static_cast<uint32_t>(row_bottom) ^ sign_bit;
            ranges.limit[1] =
                static_cast<int32_t>((static_cast<uint32_t>(area.high.y) - row_bottom) ^ sign_bit);
        }
        return false;
    }

private:
    using Sides = int32_t __attribute__((vector_size(sizeof(Box))));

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
        const Offsets from = reinterpret_cast<Offsets&>(low);
        const Offsets length = (reinterpret_cast<Offsets&>(high) - from) ^ sign_bit;
        return {from ^ sign_bit, reinterpret_cast<const Sides&>(length)};
    }
    static bool within(const Box& box, const Ranges& ranges)
    {
        Sides sides;
        std::memcpy(&sides, &box, sizeof sides);
        return within(sides, ranges);
    }
    static bool within(Sides sides, const Ranges& ranges)
    {
        const Offsets moved = reinterpret_cast<const Offsets&>(sides) - ranges.from;
        return none_of(reinterpret_cast<const Sides&>(moved) > ranges.limit);
    }
    /// Whether no lane of a compare's result is set.
    static bool none_of(Sides lanes)
    {
#if defined(__SSE2__)
        return _mm_movemask_epi8(reinterpret_cast<__m128i&>(lanes)) == 0;
#else
        std::array<uint64_t, 2> halves;
        std::memcpy(halves.data(), &lanes, sizeof halves);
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
    /// A square's side is two to this power.
    int shift_ = 0;
    int columns_ = 0;
    /// Where each square's entries begin, row by row, and where the last square's end.
    std::vector<uint32_t> starts_;
    std::vector<Entry> entries_;
    /// The squares that each entry meets, kept between the two rounds of a build.
    std::vector<Box> squares_;
    /// Where the entries' squares begin and end, as differences from square to square.
    std::vector<int32_t> counts_;
};

} // namespace tessel::ripup
