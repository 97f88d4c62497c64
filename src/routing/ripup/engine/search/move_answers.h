// The move check's answers for the moves out of one cell, worked out ahead of the search by another thread.
#pragma once

#include "routing/ripup/engine/search/direction.h"
#include "routing/ripup/engine/search/passage.h"

#include <optional>

namespace tessel::ripup {

/// The mapper's answers for the moves out of one cell, worked out ahead of the search. Small, as the search
/// reads them from another processor's cache: the flags and the crossings of the orthogonal moves fill a
/// cache line with a tag before them, and those of the diagonal moves another.
class MoveAnswers {
public:
    bool knows(Direction direction) const { return flags_[direction] & known; }
    Passage passage(Direction direction) const
    {
        const uint8_t flags = flags_[direction];
        Passage passage{.possible = (flags & possible) != 0,
                        .necked = (flags & necked) != 0,
                        .along_own_copper = (flags & along_own_copper) != 0};
        for (int slot = 0; slot < flags >> count_shift; ++slot)
            passage.crossed.append(crossed_[direction][slot]);
        return passage;
    }
    /// What the via check says of a via in the cell, where it was worked out.
    std::optional<bool> via_fits() const
    {
        return via_ == unknown_via ? std::nullopt : std::optional<bool>{via_ == via_fits_there};
    }
    void learn_via(bool fits) { via_ = fits ? via_fits_there : no_via_there; }
    void forget()
    {
        flags_ = {};
        via_ = unknown_via;
    }
    void learn(Direction direction, const Passage& passage)
    {
        std::ranges::copy(passage.crossed, crossed_[direction].begin());
        flags_[direction] = static_cast<uint8_t>(
            known | (passage.possible ? possible : 0) | (passage.necked ? necked : 0) |
            (passage.along_own_copper ? along_own_copper : 0) | passage.crossed.size() << count_shift);
    }

private:
    static constexpr uint8_t known = 1;
    static constexpr uint8_t possible = 2;
    static constexpr uint8_t necked = 4;
    static constexpr uint8_t along_own_copper = 8;
    static constexpr int count_shift = 4;
    static_assert(most_crossed_routes < 1 << (8 - count_shift));

    static constexpr uint8_t unknown_via = 0;
    static constexpr uint8_t no_via_there = 1;
    static constexpr uint8_t via_fits_there = 2;

    std::array<uint8_t, direction_count> flags_{};
    /// Next to the flags, where a look at them finds it too.
    uint8_t via_ = unknown_via;
    std::array<std::array<int32_t, most_crossed_routes>, direction_count> crossed_{};
};

} // namespace tessel::ripup
