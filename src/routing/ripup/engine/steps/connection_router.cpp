/*
 * Tries to join two pins, first with one straight track and then with cost searches, over a list
 * of pin pairs that would each make the connection. In rip-up mode the pins' existing copper
 * supplies further pairs; in the other modes the list holds just the given one. An attempt returns
 * what it found or an interruption, and `sr_route_connection` commits the copper.
 */
#include "routing/ripup/engine/steps/connection_router.h"

#include "routing/ripup/engine/allocation.h"

namespace tessel::ripup {
namespace {

constexpr size_t most_candidates = 5;
constexpr size_t most_pairs_drawn = 4;

/// The connection itself and the pairs of other pins that would make it, shortest first.
std::vector<PinPair> candidate_pairs(const SrBoard& board, const PinPair& pins,
                                     std::span<const OwnSegments> own)
{
    const auto place_of = [](const SrNetPin& pin) { return std::pair{pin.at, pin.layer}; };
    std::vector<PinPair> pairs;
    std::set<std::array<std::pair<Point, int>, 2>> listed;
    const auto add = [&](const PinPair& pair) {
        // Ordering the two places makes A to B and B to A one key. Pins at the same point and
        // layer also count as one place, whatever their numbers.
        const auto [low, high] =
            std::minmax({place_of(board.first_pin(pair)), place_of(board.second_pin(pair))});
        if (listed.insert({low, high}).second)
            sr_append(pairs, Checkpoint::candidate_pairs, pair);
    };
    // Pins 300 across and 100 up are 400 apart, so other pairs may measure up to 800.
    const int32_t reach = 2 * rectilinear_length(board.first_pin(pins).at, board.second_pin(pins).at);
    const auto add_from = [&](int pin, const OwnSegments& its_side, const OwnSegments& other_side) {
        for (const int from : its_side.empty() ? std::vector{pin} : its_side.pins_at_ends())
            for (const int to : other_side.pins_at_ends())
                if (const PinPair pair{pins.net, from, to};
                    from != to &&
                    rectilinear_length(board.first_pin(pair).at, board.second_pin(pair).at) <= reach)
                    add(pair);
    };

    add(pins);
    if (!own.empty()) {
        add_from(pins.a, own[0], own[1]);
        add_from(pins.b, own[1], own[0]);
    }
    // The sort is stable and compares whole-number lengths, so the connection itself, added first,
    // stays ahead of pairs that tie with it.
    std::ranges::stable_sort(pairs, {}, [&](const PinPair& pair) {
        return static_cast<int32_t>(straight_length(board.first_pin(pair).at, board.second_pin(pair).at));
    });
    pairs.resize(std::min(pairs.size(), most_candidates));
    return pairs;
}

/// The first pairs of an attempt, as lines. The rip-up searches draw none: they show every missing
/// connection already.
void highlight_pairs(Workspace& work, std::span<const PinPair> pairs, Ink ink)
{
    for (const PinPair& pair : pairs.first(std::min(pairs.size(), most_pairs_drawn)))
        work.highlight(pair, ink);
}

Attempt try_straight(Workspace& work, std::span<const PinPair> pairs)
{
    const SrBoard& board = work.board;
    for (const PinPair& pair : pairs) {
        const Point from = board.first_pin(pair).at;
        const Point to = board.second_pin(pair).at;
        // Only pairs that share an x or a y can be joined by one horizontal or vertical track; the
        // rest are left to the searches.
        if (from.x != to.x && from.y != to.y)
            continue;
        if (const Interruption answer = work.host.sr_cb_poll_stop(); answer != Interruption::none)
            return {.interruption = answer};
        if (const std::optional<int> layer =
                board.first_clear_layer(pair, std::array{from, to}, from.x != to.x))
            return {SearchResult{pair, {{SrTrack{*layer, board.net(pair.net).width, {from, to}}}, {}}}};
    }
    return {};
}

Attempt try_searching(Workspace& work, std::span<const PinPair> pairs, std::span<const int> capacities,
                      SearchRequest request)
{
    // Each pair gets its turn at one capacity before the next is tried: with capacities 0 and 1
    // and pairs P and Q, the order is P0, Q0, P1, Q1.
    for (const int capacity : capacities) {
        for (const PinPair& pair : pairs) {
            if (const Interruption answer = work.host.sr_cb_poll_stop(); answer != Interruption::none)
                return {.interruption = answer};
            request.pins = pair;
            request.capacity = capacity;
            if (std::optional<SearchResult> found = work.cost_router.cr_search(request))
                return {std::move(found)};
            // Only the first search runs along the pins' own copper for nothing.
            request.own_segments = {};
        }
    }
    return {};
}

} // namespace

Attempt sr_try_connection(Workspace& work, const PinPair& pins, AttemptMode mode,
                          std::span<const int> capacities, std::span<const int> excluded)
{
    std::vector<OwnSegments> own;
    if (mode == AttemptMode::rip_up)
        own = {{work.board, pins.net, pins.a}, {work.board, pins.net, pins.b}};
    // From here the list is either empty or holds both sides, which `candidate_pairs` relies on
    // when it indexes it. One empty side stays as long as the other has segments.
    if (std::ranges::all_of(own, &OwnSegments::empty))
        own.clear();
    const std::vector<PinPair> pairs = candidate_pairs(work.board, pins, own);
    const bool ripping_up = mode == AttemptMode::rip_up || mode == AttemptMode::retry;

    if (!ripping_up)
        highlight_pairs(work, pairs, Ink::draw);
    Attempt attempt = try_straight(work, pairs);
    if (!attempt.found && attempt.interruption == Interruption::none)
        attempt = try_searching(work, pairs, capacities,
                                {.excluded = excluded,
                                 .ripping_up = ripping_up,
                                 .estimate = mode == AttemptMode::cost,
                                 .own_segments = own});
    // The same list is drawn and erased with no return in between, so an interrupted attempt
    // clears its lines too.
    if (!ripping_up)
        highlight_pairs(work, pairs, Ink::erase);
    return attempt;
}

Attempt sr_try_connection(Workspace& work, const PinPair& pins, AttemptMode mode)
{
    return sr_try_connection(work, pins, mode, std::array{0}, {});
}

Interruption sr_route_connection(Workspace& work, const PinPair& pins)
{
    Attempt attempt = sr_try_connection(work, pins, AttemptMode::cost);
    // In cost mode the given pair is the only candidate, so the copper found belongs to `pins`.
    if (attempt.found)
        work.sr_commit_route(pins.net, {pins.a, pins.b}, std::move(attempt.found->copper));
    // This runs whether or not a route was found, and the value returned doesn't tell the two
    // apart.
    work.compact_if_due(FreeSlots::drop);
    return attempt.interruption;
}

} // namespace tessel::ripup
