// Whether a move or a via of a cost search keeps clear of the copper on the board, and at what price. The
// move check stays inline here: every move of a search asks, and most are settled by the pin maps in a few
// steps.
#pragma once

#include "routing/ripup/engine/search/move_answers.h"
#include "routing/ripup/engine/search/passage.h"
#include "routing/ripup/engine/search/pin_maps.h"
#include "routing/ripup/engine/search/search.h"
#include "routing/ripup/engine/search/search_frame.h"
#include "routing/ripup/engine/search/window_knowledge.h"

#include <functional>

namespace tessel::ripup {

class MoveChecker {
public:
    /// Starts building the mapper's cache for a window on another thread, and returns. The caller finishes
    /// the build before anything is asked of the mapper or the checker.
    using CacheBuilder = std::function<void(Mapper& mapper)>;

    /// Fills the pin maps and the mapper's cache for the frame's window, unless what is known of the window
    /// still holds. Nothing may be added to the board or taken from it while this lives. With a `builder`,
    /// the cache's build is started on another thread while the pin maps are filled.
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
    /// What the hits of a move say.
    struct Hits {
        Passage passage;
        bool meets_pin = false;
        bool meets_own_route = false;

        /// Takes in a hit of this owner that matters: whether it settles the move.
        bool settled_by(const MoveChecker& checker, const Owner& owner);
    };
    Shape line_of(Point from, Point to, bool necked) const;
    /// The hits in the mapper's order; nothing where only the window cache is to be asked and it does not
    /// cover the move.
    template <bool within_window>
    std::optional<Hits> take_hits_in_order(int layer, Point from, Point to, bool necked) const;
    /// The same where a pin refuses the move as a block does, taken as the window cache's squares hold
    /// them: nothing where the cache does not cover the move.
    std::optional<Hits> take_hits_in_any_order(int layer, Point from, Point to, bool necked) const;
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
