// The mapper's short-lived index of one search window, cut into equal squares so that the thousands of small
// queries of a search need no descent.
#pragma once

#include "routing/ripup/engine/records.h"
#include "routing/ripup/engine/store/owner.h"

#include <array>
#include <cstring>
#include <limits>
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

    bool covers(const Box& area) const
    {
        // Both corners of the area against both of the window, in one test as in `offered`.
        Sides corners;
        std::memcpy(&corners, &area, sizeof corners);
        const Sides lowest = {window_.low.x, window_.low.y, window_.low.x, window_.low.y};
        const Sides highest = {window_.high.x, window_.high.y, window_.high.x, window_.high.y};
        const Sides outside = (corners < lowest) | (corners > highest);
        std::array<uint64_t, 2> halves;
        std::memcpy(halves.data(), &outside, sizeof halves);
        return valid_ & ((halves[0] | halves[1]) == 0);
    }

    /// Offers every entry that overlaps a covered area and shares a layer with `layers`, until `found`
    /// returns true: in the first row of the area's squares that holds it, and there once for each of its
    /// squares. A row offers only the entries that begin in it, bar the first, which has met those that begin
    /// below.
    template <typename Found>
    bool find(const Box& area, uint8_t layers, Found&& found) const
    {
        constexpr int32_t least = std::numeric_limits<int32_t>::min();
        constexpr int32_t most = std::numeric_limits<int32_t>::max();
        // The sides of a box in their order in memory, as the lanes of one vector: an entry is offered where
        // none of them lies beyond its bound, which takes one test instead of five that are hard to foresee.
        const Sides upper = {area.high.x, area.high.y, most, most};
        Sides lower = {least, least, area.low.x, area.low.y};
        const Box squares = squares_of(area);
        const Entry* const entries = entries_.data();
        for (int row = squares.low.y; row <= squares.high.y; ++row) {
            const Entry* entry = entries + starts_[row * columns_ + squares.low.x];
            const Entry* const end = entries + starts_[row * columns_ + squares.high.x + 1];
            for (; entry != end; ++entry)
                if (offered(*entry, lower, upper, layers) && found(*entry))
                    return true;
            lower[1] = window_.low.y + ((row + 1) << shift_);
        }
        return false;
    }

private:
    using Sides = int32_t __attribute__((vector_size(sizeof(Box))));

    static bool offered(const Entry& entry, Sides lower, Sides upper, uint8_t layers)
    {
        Sides sides;
        std::memcpy(&sides, &entry.box, sizeof sides);
        const Sides outside = (sides < lower) | (sides > upper);
        std::array<uint64_t, 2> halves;
        std::memcpy(halves.data(), &outside, sizeof halves);
        return ((halves[0] | halves[1]) == 0) & ((entry.layers & layers) != 0);
    }

    Point square_of(Point p) const
    {
        return {(p.x - window_.low.x) >> shift_, (p.y - window_.low.y) >> shift_};
    }
    Box squares_of(const Box& area) const { return {square_of(area.low), square_of(area.high)}; }

    bool valid_ = false;
    Box window_;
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
