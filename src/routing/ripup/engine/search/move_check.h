// Whether a move or a via of a cost search keeps clear of the copper on the board, and at what price.
#pragma once

#include "routing/ripup/engine/search/pin_maps.h"
#include "routing/ripup/engine/search/search.h"
#include "routing/ripup/engine/search/search_frame.h"

#include <functional>

namespace tessel::ripup {

struct Passage {
    /// False when the move can't be made at all.
    bool possible = false;
    bool necked = false;
    bool along_own_copper = false;
    /// In the order in which the mapper came upon them.
    CrossedRoutes crossed;
};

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

/// What the checks of a window learn that holds for as long as the board's copper stays as it is: the pin
/// maps, and whether a via fits at each cell. The searches of a connection with more and more crossings
/// allowed look at the windows of its candidate pairs of ends in turn, and the later ones start from what the
/// first ones learnt. A few windows are kept; the one that has gone unused longest makes way for a new one.
class WindowKnowledge {
public:
    /// Everything on which the knowledge depends besides the copper.
    struct Setting {
        RoutingGrid grid;
        Box cells;
        Box surroundings;
        OwnCopper own;
        int32_t net_width = 0;
        int32_t clearance = 0;
        int32_t via_radius = 0;
        int layers = 0;

        bool operator==(const Setting&) const = default;
    };

    /// Makes the window of this setting the current one. Whether what is known of it holds on the board's
    /// copper as it is now; else the window starts with nothing known.
    bool holds_for(const Setting& setting, uint64_t generation);
    /// What the current window holds has been learnt.
    void learnt_for(const Setting& setting, uint64_t generation);
    /// Its pin maps could not be had: the next search of the window tries again.
    void learnt_without_pin_maps() { current_->generation.reset(); }
    /// Whether the current window has pin maps.
    bool has_pin_maps() const { return current_->pin_maps.layers() > 0; }

    PinMaps& pin_maps() { return current_->pin_maps; }
    const PinMaps& pin_maps() const { return current_->pin_maps; }
    /// What the windows' pin maps are copied from.
    BoardPinMaps& board_pin_maps() { return board_pin_maps_; }

    /// What the via check at a cell learnt, if it has been made since the window was last learnt.
    class ViaAnswer {
    public:
        /// Nothing when the check at the cell's board point `at` has not been made.
        std::optional<bool> fits(Point at) const
        {
            if (stored_.learnt >> 1 != learning_ || stored_.at != at)
                return std::nullopt;
            return (stored_.learnt & 1) != 0;
        }
        void set(Point at, bool fits) { stored_ = {at, learning_ << 1 | uint32_t{fits}}; }

    private:
        friend class WindowKnowledge;
        struct Stored {
            /// A cell's point may be steered differently on each layer.
            Point at;
            /// Twice the learning of the window in which the answer was found, and one more where the via
            /// fits: an answer of an earlier learning is not known, so that the answers need not be cleared.
            uint32_t learnt = 0;
        };
        ViaAnswer(Stored& stored, uint32_t learning) : stored_(stored), learning_(learning) {}

        Stored& stored_;
        uint32_t learning_;
    };

    ViaAnswer via_answer(Point cell)
    {
        return {current_->vias[current_->offset_of(cell)], current_->learning};
    }

private:
    /// As many as a connection has candidate pairs of ends, which its searches take in turn.
    static constexpr int kept_windows = 5;

    /// The learnings are counted from one, and a window's cells are many.
    static constexpr uint32_t last_learning = (uint32_t{1} << 31) - 1;

    struct Window {
        Setting setting;
        std::optional<uint64_t> generation;
        PinMaps pin_maps;
        std::vector<ViaAnswer::Stored> vias;
        /// Which learning its answers come from.
        uint32_t learning = 0;
        /// When it was last made the current one.
        uint64_t used = 0;

        size_t offset_of(Point cell) const
        {
            const Point from_corner = cell - setting.cells.low;
            return static_cast<size_t>(from_corner.y) * (setting.cells.width() + 1) + from_corner.x;
        }
    };

    std::array<Window, kept_windows> windows_;
    BoardPinMaps board_pin_maps_;
    Window* current_ = windows_.data();
    uint64_t uses_ = 0;
    uint32_t learnings_ = 0;
};

class MoveChecker {
public:
    /// Builds the mapper's cache for a window on another thread: starts `mapper_build_window` there, and
    /// returns. The caller waits for it to finish before anything is asked of the mapper or the checker.
    using CacheBuilder = std::function<void(Mapper& mapper)>;

    /// Fills the pin maps and the mapper's cache for the frame's window, unless what is known of the window
    /// still holds. Nothing may be added to the board or taken from it while this lives. With a `builder`,
    /// the cache is built on another thread while the pin maps are filled.
    MoveChecker(SrBoard& board, WindowKnowledge& known, const RoutingGrid& grid, const SearchFrame& frame,
                const SearchRequest& request, const PassCosts& costs, int32_t necked_width,
                const CacheBuilder& builder = {});
    /// A copy for copies of the frame and the request, which knows nothing yet of the routes.
    MoveChecker(const MoveChecker& checker, const SearchFrame& frame, const SearchRequest& request)
        : MoveChecker(checker)
    {
        frame_ = &frame;
        request_ = &request;
        crossable_.clear();
    }

    /// The move from a cell, whose board point is `from`, to its neighbour. Kept inline: every move of a
    /// search asks, and most are settled by the pin maps in a few steps.
    [[gnu::always_inline]] Passage cr_check_move(const Site& site, Point from, Direction direction) const
    {
        using enum SteeredPoint::Effect;
        const Site neighbour{site.index + direction_steps[direction], site.layer};
        const SteeredPoint to = frame_->cr_cell_point(neighbour);
        if (to.effect == blocked || (to.effect == moved && is_diagonal(direction)))
            return {};
        return cr_check_move(site, from, to.at,
                             from == grid_.point_at(site.index) && to.at == from + pitch_steps_[direction],
                             direction);
    }
    /// The same, where the neighbour's board point `to` is known and may be reached. `on_grid`: whether both
    /// points are their cells' grid points, a pitch's step apart. What the mapper would say may have been
    /// worked out `ahead`.
    [[gnu::always_inline]] Passage cr_check_move(const Site& site, Point from, Point to, bool on_grid,
                                                 Direction direction,
                                                 const MoveAnswers* ahead = nullptr) const
    {
        if (on_grid && pin_maps_) {
            const PinMaps::Answer answer = pin_maps_->pgrid_move(site.layer, site.index, direction);
            if (answer == PinMaps::Answer::free)
                return {.possible = true};
            if (answer == PinMaps::Answer::blocked && !may_neck_ && request_->capacity == 0)
                return {};
        }
        if (ahead && ahead->knows(direction))
            return ahead->passage(direction);
        return ask_mapper(site.layer, from, to, false);
    }
    /// Whether `cr_check_move` settles the move without the mapper.
    bool settled_by_pin_maps(const Site& site, bool on_grid, Direction direction) const
    {
        if (!on_grid || !pin_maps_)
            return false;
        const PinMaps::Answer answer = pin_maps_->pgrid_move(site.layer, site.index, direction);
        return answer == PinMaps::Answer::free ||
               (answer == PinMaps::Answer::blocked && !may_neck_ && request_->capacity == 0);
    }
    /// What the mapper says of a move that the pin maps leave to it, where its window cache covers the move;
    /// nothing where it does not. Uses nothing that other checkers share and change, so that a copy of the
    /// checker may ask on another thread while the board stays as it is.
    std::optional<Passage> ask_within_window(int layer, Point from, Point to) const
    {
        return ask<true>(layer, from, to, false);
    }
    /// From a grid point to its neighbour in this direction.
    Point pitch_step(Direction direction) const { return pitch_steps_[direction]; }
    /// At the cell with this index, whose board point is `at`.
    bool cr_check_via(Point cell, Point at);
    /// What `cr_check_via` finds, where the mapper's window cache settles it, and without keeping it.
    std::optional<bool> via_fits_within_window(Point cell, Point at) const;

private:
    Passage ask_mapper(int layer, Point from, Point to, bool necked) const
    {
        return *ask<false>(layer, from, to, necked);
    }
    /// Nothing where only the window cache is to be asked and it does not cover the move.
    template <bool within_window>
    std::optional<Passage> ask(int layer, Point from, Point to, bool necked) const;
    bool may_cross(int slot) const
    {
        if (static_cast<size_t>(slot) < crossable_.size() && crossable_[slot] != Crossable::unknown)
            return crossable_[slot] == Crossable::yes;
        return learn_whether_crossable(slot);
    }
    bool learn_whether_crossable(int slot) const;
    /// A via may sit on its own net's tracks, and exactly on one of its vias. What the pin maps block is
    /// foreign.
    bool pin_maps_bar_via(Point cell, Point at) const
    {
        return pin_maps_bar_vias_ && pin_maps_ && at == grid_.point_at(cell) &&
               pin_maps_->pgrid_blocked_on_any(cell);
    }
    auto foreign_to_via(Point at) const
    {
        return [this, at](const MapperObject& object) {
            return object.owner.net != own_.net ||
                   (object.shape.kind == Shape::Kind::round && object.shape.from != at);
        };
    }

    const SrBoard& board_;
    WindowKnowledge& known_;
    /// The current window's, once it is known which that is; none where they can't be had, and then the
    /// mapper answers every move.
    const PinMaps* pin_maps_ = nullptr;
    RoutingGrid grid_;
    /// From a grid point to its neighbour in each direction.
    std::array<Point, direction_count> pitch_steps_ = [&] {
        std::array<Point, direction_count> steps;
        for (int direction = 0; direction < direction_count; ++direction)
            steps[direction] = scaled(direction_steps[direction], grid_.pitch);
        return steps;
    }();
    const SearchFrame* frame_;
    const SearchRequest* request_;
    OwnCopper own_;
    int32_t net_width_;
    int32_t necked_width_;
    /// `Shape::reach_of_line` of the two widths, which every ask would find again.
    int32_t net_reach_;
    int32_t necked_reach_;
    bool may_neck_;
    /// Whether a via can't stand at a grid point that the pin maps block.
    bool pin_maps_bar_vias_ = false;
    Hold firmest_crossable_;
    /// By route slot: the moves of a search meet the same few routes again and again, and the list of those
    /// that may not be crossed can be long.
    enum class Crossable : uint8_t { unknown, no, yes };
    mutable std::vector<Crossable> crossable_;
};

} // namespace tessel::ripup
