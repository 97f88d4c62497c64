/*
 * Gives pins of nets with a plane a short stub and a via, then joins the pins of power nets
 * without a plane along bus lines. The parts' pin boxes are worked out once and serve both halves:
 * they tell which way a stub leaves its part and where a bus can run. What is blocked is passed
 * over, and the host is asked between pins whether to go on.
 */
#include "routing/ripup/engine/steps/power_pattern.h"

#include "routing/ripup/engine/steps/power_buses.h"

#include <utility>

namespace tessel::ripup {
namespace {

constexpr int32_t stub_length = 100;

/// Out through the side of its part to which the pin is nearest.
Direction stub_direction(Point pin, const Box& part)
{
    // Ties favour the vertical sides. In a box 300 wide and 700 high with its low corner at (0,
    // 0), the pin at that corner goes south, but the one at (0, 100) goes west.
    const Point to_low = pin - part.low;
    const Point to_high = part.high - pin;
    if (to_high.x < std::min({to_low.x, to_low.y, to_high.y}))
        return east;
    if (to_low.x < std::min(to_low.y, to_high.y))
        return west;
    return to_low.y < to_high.y ? south : north;
}

void capture_pin(Workspace& work, const PartBoxes& parts, int net, int index)
{
    const SrBoard& board = work.board;
    const SrNetPin& pin = board.net(net).pins[index];
    const Direction direction = stub_direction(pin.at, parts.at(board.partpins()[pin.partpin].part));
    const Point end = pin.at + scaled(direction_steps[direction], stub_length);
    const SrTrack stub{pin.layer, board.net(net).width, {pin.at, end}, Hold::fixed};
    // The filter accepts every object, so even copper of the same net rules out the via. The
    // stub's own check is told which net and pin it belongs to.
    if (board.mapper.mapper_find_round(end, board.via_radius, [](const MapperObject&) { return true; }) ||
        board.mapper.mapper_find_line(stub.layer, pin.at, end, stub.width, {net, pin.partpin}))
        return;
    // A route of a single pin: its other end is the via.
    work.sr_commit_route(net, {index}, {{stub}, {{end, board.via_radius}}});
}

Interruption step_power_capture(Workspace& work, const PartBoxes& parts)
{
    for (int net = 0; net < std::ssize(work.board.nets()); ++net) {
        const SrNet& record = work.board.net(net);
        for (int pin = 0; record.has_plane && pin < std::ssize(record.pins); ++pin) {
            if (record.pins[pin].group != no_group)
                continue;
            if (const Interruption answer = work.host.sr_cb_poll_stop(); answer != Interruption::none)
                return answer;
            capture_pin(work, parts, net, pin);
        }
    }
    return Interruption::none;
}

void join_along_bus(Workspace& work, const PinPair& pins, const BusLine& bus, Hold hold)
{
    const SrNetPin& first = work.board.first_pin(pins);
    const SrNetPin& second = work.board.second_pin(pins);
    // Buses of one net can share pins, so an earlier and larger one may have joined these two.
    if (first.is_joined_to(second))
        return;

    const auto on_bus = [&](Point p) {
        return bus.vertical ? Point{bus.coordinate, p.y} : Point{p.x, bus.coordinate};
    };
    // With a horizontal bus at y = 50, pins at (0, 0) and (200, 0) give (0, 0), (0, 50), (200,
    // 50), (200, 0). A pin already on the bus adds no second point in the same place.
    std::vector<Point> points{first.at};
    for (const Point pin : {first.at, second.at})
        if (on_bus(pin) != pin)
            points.push_back(on_bus(pin));
    points.push_back(second.at);

    // One layer must be clear for the whole path. Otherwise this pair stays unjoined, and the bus
    // goes on with the next.
    if (const std::optional<int> layer = work.board.first_clear_layer(pins, points, !bus.vertical))
        work.sr_commit_route(pins.net, {pins.a, pins.b},
                             {{{*layer, work.board.net(pins.net).width, points, hold}}, {}});
}

Interruption pattern_net(Workspace& work, const PartBoxes& parts, int net,
                         const PowerPatternSettings& settings)
{
    const std::vector<BusLine> buses = find_buses(work.board, parts, net, settings);
    // All pairs are shown first; each is then erased as its turn comes, whether or not it can be
    // joined.
    for (const BusLine& bus : buses)
        for (size_t i = 1; i < bus.pins.size(); ++i)
            work.highlight({net, bus.pins[i - 1], bus.pins[i]}, Ink::draw);

    for (const BusLine& bus : buses) {
        for (size_t i = 1; i < bus.pins.size(); ++i) {
            const PinPair pins{net, bus.pins[i - 1], bus.pins[i]};
            work.highlight(pins, Ink::erase);
            join_along_bus(work, pins, bus, settings.fix_routes ? Hold::fixed : Hold::loose);
            if (const Interruption answer = work.host.sr_cb_poll_stop(); answer != Interruption::none)
                return answer;
        }
    }
    return Interruption::none;
}

Interruption pattern_nets(Workspace& work, const PartBoxes& parts, const PowerPatternSettings& settings)
{
    bool started = false;
    for (int net = 0; net < std::ssize(work.board.nets()); ++net) {
        if (work.board.net(net).kind != NetKind::power || work.board.net(net).has_plane)
            continue;
        // Progress starts at the first net that qualifies, and not at all if there is none.
        if (!std::exchange(started, true))
            work.sr_progress_start(1);
        if (const Interruption answer = pattern_net(work, parts, net, settings); answer != Interruption::none)
            return answer;
    }
    return Interruption::none;
}

} // namespace

SrStatus step_power_pattern(Workspace& work, const PowerPatternSettings& settings)
{
    const PartBoxes parts = part_boxes(work.board);
    const int routed_before = work.board.sr_routed_count();
    // Skipping the capture still leaves the buses to be laid.
    Interruption answer = step_power_capture(work, parts);
    if (answer != Interruption::stop_routing)
        answer = pattern_nets(work, parts, settings);
    if (work.board.sr_routed_count() != routed_before || !work.board.planes().empty())
        work.sr_redraw_routes();
    return step_status(answer);
}

} // namespace tessel::ripup
