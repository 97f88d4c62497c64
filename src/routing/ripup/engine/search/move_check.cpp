#include "routing/ripup/engine/search/move_check.h"

#include <algorithm>

namespace tessel::ripup {

bool WindowKnowledge::holds_for(const Setting& setting, uint64_t generation)
{
    const auto held = [&](const Window& window) {
        return window.generation == generation && window.setting == setting;
    };
    const auto longest_unused = [&](const Window& a, const Window& b) {
        // What the copper no longer bears out goes first.
        return std::pair{a.generation == generation, a.used} < std::pair{b.generation == generation, b.used};
    };
    const auto found = std::ranges::find_if(windows_, held);
    const bool holds = found != windows_.end();
    current_ = holds ? &*found : &*std::ranges::min_element(windows_, longest_unused);
    current_->used = ++uses_;
    if (!holds)
        current_->generation.reset();
    return holds;
}

void WindowKnowledge::learnt_for(const Setting& setting, uint64_t generation)
{
    current_->setting = setting;
    current_->generation = generation;
    if (learnings_ == last_learning) {
        for (Window& window : windows_)
            window.vias.assign(window.vias.size(), {});
        learnings_ = 0;
    }
    current_->learning = ++learnings_;
    current_->vias.resize(static_cast<size_t>(setting.cells.width() + 1) * (setting.cells.height() + 1));
}

MoveChecker::MoveChecker(SrBoard& board, WindowKnowledge& known, const RoutingGrid& grid,
                         const SearchFrame& frame, const SearchRequest& request, const PassCosts& costs,
                         int32_t necked_width, const CacheBuilder& builder)
    : board_(board), known_(known), grid_(grid), frame_(&frame), request_(&request),
      own_(board.own_copper(request.pins)), net_width_(board.net(request.pins.net).width),
      necked_width_(necked_width), net_reach_(Shape::reach_of_line(net_width_)),
      necked_reach_(Shape::reach_of_line(necked_width)),
      may_neck_(costs.necking && necked_width > 0 && necked_width != net_width_),
      firmest_crossable_(request.ripping_up && costs.rip_fixed_routes ? Hold::fixed : Hold::loose)
{
    const int32_t clearance = board.mapper.clearance();
    // The pin maps keep a track's centre line out of the boxes grown by this much. Where a via reaches past
    // the corner of such a grown box, as the mapper measures it, a via at a grid point that they block meets
    // the box too.
    const int32_t track_reach = clearance + (net_width_ + 1) / 2;
    const int64_t via_reach = clearance + board.via_radius;
    pin_maps_bar_vias_ = 2 * int64_t{track_reach} * track_reach <= via_reach * (via_reach - 1);
    const Box surroundings = frame.window().grown(net_width_ + 2 * board.via_radius + clearance + grid.pitch);
    const WindowKnowledge::Setting setting{grid,       frame.cells(), surroundings,     own_,
                                           net_width_, clearance,     board.via_radius, board.layers.count};
    const bool holds = known.holds_for(setting, board.mapper.generation());
    // The mapper keeps one window in its cache, and the order in which it meets things depends on it: on the
    // window grown by a track and a via's width, which its cache would take for itself.
    const std::span<const WindowCache::Entry> objects = board.mapper.mapper_gather_window(
        surroundings, frame.window().grown(net_width_ + 2 * board.via_radius));
    if (builder && board.mapper.mapper_window_unbuilt())
        builder(board.mapper);
    else
        board.mapper.mapper_build_window();
    if (!holds) {
        // The cache's entries hold all that the maps need, and the mapper's nodes lie far apart. The maps
        // read nothing of the mapper that its cache's build writes.
        const bool filled =
            known.board_pin_maps().fill_window(known.pin_maps(), board.mapper, grid, frame.cells(),
                                               board.layers.count, surroundings, objects, own_, track_reach);
        known.learnt_for(setting, board.mapper.generation());
        if (!filled)
            known.learnt_without_pin_maps();
    }
    if (known.has_pin_maps())
        pin_maps_ = &known.pin_maps();
}

/// The hits are taken in the order in which the mapper meets them: the first that the move may not pass
/// refuses it, and a pin met before any such hit calls for the check again at the necked width.
template <bool within_window>
std::optional<Passage> MoveChecker::ask(int layer, Point from, Point to, bool necked) const
{
    const bool could_neck = may_neck_ && !necked;
    // Where a pin refuses the move as a block does, the order can't change whether the move is refused:
    // it is if any hit refuses it. Else every hit is taken, and the order sets only the order of the
    // routes crossed. So within the window cached the hits are taken as its squares hold them, which stops
    // at the first that refuses and sorts nothing.
    std::optional<Hits> hits;
    if (!could_neck)
        hits = take_hits_in_any_order(layer, from, to, necked);
    if (!hits)
        hits = take_hits_in_order<within_window>(layer, from, to, necked);
    if (!hits)
        return std::nullopt;

    if (hits->meets_pin)
        return could_neck ? ask<within_window>(layer, from, to, true) : Passage{};
    if (!hits->passage.possible)
        return Passage{};
    Passage& passage = hits->passage;
    const auto holds_move = [&](const OwnSegments& segments) { return segments.contains(from, to); };
    passage.along_own_copper =
        hits->meets_own_route && std::ranges::any_of(request_->own_segments, holds_move);
    return std::move(passage);
}

inline bool MoveChecker::Hits::settled_by(const MoveChecker& checker, const Owner& owner)
{
    if (owner.kind == Owner::Kind::pin)
        meets_pin = true;
    else if (checker.own_.includes(owner))
        meets_own_route = true;
    else if (owner.kind == Owner::Kind::route && passage.crossed.size() < checker.request_->capacity &&
             checker.may_cross(owner.index))
        passage.crossed.append(owner.index);
    else
        passage.possible = false;
    return meets_pin || !passage.possible;
}

inline Shape MoveChecker::line_of(Point from, Point to, bool necked) const
{
    return necked ? Shape::of_line(from, to, necked_width_, necked_reach_)
                  : Shape::of_line(from, to, net_width_, net_reach_);
}

template <bool within_window>
std::optional<MoveChecker::Hits> MoveChecker::take_hits_in_order(int layer, Point from, Point to,
                                                                 bool necked) const
{
    Hits hits{.passage = {.possible = true, .necked = necked}};
    // A route crossed no longer matters.
    const auto matters = [&](const MapperObject& object) {
        if (object.owner.kind != Owner::Kind::route)
            return !own_.includes(object.owner);
        return object.owner.net == own_.net ? !request_->own_segments.empty()
                                            : !hits.passage.crossed.contains(object.owner.index);
    };
    const auto settles_it = [&](const MapperObject& object) { return hits.settled_by(*this, object.owner); };
    const Shape line = line_of(from, to, necked);
    if constexpr (within_window) {
        if (!board_.mapper.find_in_window(layer, line, matters, settles_it))
            return std::nullopt;
    } else {
        board_.mapper.find(layer, line, matters, settles_it);
    }
    return hits;
}

std::optional<MoveChecker::Hits> MoveChecker::take_hits_in_any_order(int layer, Point from, Point to,
                                                                     bool necked) const
{
    Hits hits{.passage = {.possible = true, .necked = necked}};
    CrossedRoutes& crossed = hits.passage.crossed;
    // The place in the mapper's order of the first hit of each route crossed: a route met again is taken
    // again, for a hit that may come before the one met first.
    std::array<uint32_t, most_crossed_routes> first_place{};
    // A route crossed matters again only for a hit that comes before the first one met.
    const auto matters = [&](const MapperObject& object, uint32_t place) {
        const Owner& owner = object.owner;
        if (owner.kind != Owner::Kind::route)
            return !own_.includes(owner);
        if (owner.net == own_.net)
            return !request_->own_segments.empty();
        const auto listed = std::ranges::find(crossed, owner.index);
        return listed == crossed.end() || place < first_place[listed - crossed.begin()];
    };
    // An entry met again in another square changes nothing: the rest stop or only mark.
    const auto settles_it = [&](const MapperObject& object, uint32_t place) {
        const Owner& owner = object.owner;
        if (owner.kind == Owner::Kind::route && owner.net != own_.net)
            if (const auto listed = std::ranges::find(crossed, owner.index); listed != crossed.end()) {
                first_place[listed - crossed.begin()] = place;
                return false;
            }
        const bool settled = hits.settled_by(*this, owner);
        if (!settled && !crossed.empty() && *(crossed.end() - 1) == owner.index)
            first_place[crossed.size() - 1] = place;
        return settled;
    };
    if (!board_.mapper.find_in_window_in_any_order(layer, line_of(from, to, necked), matters, settles_it))
        return std::nullopt;
    if (hits.passage.possible && crossed.size() > 1) {
        std::array<std::pair<uint32_t, int>, most_crossed_routes> by_place;
        const int count = crossed.size();
        for (int k = 0; k < count; ++k)
            by_place[k] = {first_place[k], crossed.begin()[k]};
        std::sort(by_place.begin(), by_place.begin() + count);
        CrossedRoutes in_order;
        for (int k = 0; k < count; ++k)
            in_order.append(by_place[k].second);
        crossed = in_order;
    }
    return hits;
}

template std::optional<Passage> MoveChecker::ask<false>(int, Point, Point, bool) const;
template std::optional<Passage> MoveChecker::ask<true>(int, Point, Point, bool) const;

bool MoveChecker::learn_whether_crossable(int slot) const
{
    if (crossable_.empty())
        crossable_.assign(board_.routes().size(), Crossable::unknown);
    Crossable& known = crossable_[slot];
    if (known == Crossable::unknown)
        known = board_.route(slot).hold <= firmest_crossable_ &&
                        std::ranges::find(request_->excluded, slot) == request_->excluded.end()
                    ? Crossable::yes
                    : Crossable::no;
    return known == Crossable::yes;
}

bool MoveChecker::cr_check_via(Point cell, Point at)
{
    WindowKnowledge::ViaAnswer answer = known_.via_answer(cell);
    if (const std::optional<bool> known = answer.fits(at))
        return *known;
    const bool fits = !pin_maps_bar_via(cell, at) &&
                      !board_.mapper.mapper_find_round(at, board_.via_radius, foreign_to_via(at));
    answer.set(at, fits);
    return fits;
}

std::optional<bool> MoveChecker::via_fits_within_window(Point cell, Point at) const
{
    if (pin_maps_bar_via(cell, at))
        return false;
    const std::optional<bool> found =
        board_.mapper.mapper_find_round_in_window(at, board_.via_radius, foreign_to_via(at));
    if (!found)
        return std::nullopt;
    return !*found;
}

} // namespace tessel::ripup
