/*
 * Gathers the octilinear segments of the net's routes whose first pin is joined to the given pin,
 * and the pins of its group on which they end. The constructor fills both lists once, and
 * `contains` then only reads the segments to place a move on them.
 */
#include "routing/ripup/engine/search/own_segments.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/lengths.h"

namespace tessel::ripup {

OwnSegments::OwnSegments(const SrBoard& board, int net_index, int pin)
{
    const SrNet& net = board.net(net_index);
    for (const int slot : net.routes) {
        const SrRoute& route = board.route(slot);
        if (route.pins.size() < 2 || !net.pins[route.pins.front()].is_joined_to(net.pins[pin]))
            continue;
        for (const SrTrack& track : route.tracks) {
            for (size_t i = 1; i < track.points.size(); ++i) {
                const auto [low, high] = std::minmax(track.points[i - 1], track.points[i]);
                if (!is_octilinear(low, high))
                    continue;
                sr_append(segments_, Checkpoint::own_segments, Segment{low, high});
                for (const Point end : {low, high})
                    note_pin_at(net, net.pins[pin].group, end, track.layer);
            }
        }
    }
}

void OwnSegments::note_pin_at(const SrNet& net, int group, Point end, int layer)
{
    // Runs from the highest index down and stops at the first match, so of several pins at one
    // point only the highest is noted.
    for (int index = static_cast<int>(net.pins.size()) - 1; index >= 0; --index) {
        const SrNetPin& pin = net.pins[index];
        if (pin.at != end || pin.group != group || !pin.is_on(layer))
            continue;
        if (std::ranges::find(pins_at_ends_, index) == pins_at_ends_.end())
            pins_at_ends_.push_back(index);
        return;
    }
}

bool OwnSegments::contains(Point from, Point to) const
{
    return std::ranges::any_of(segments_, [&](const Segment& segment) {
        const Point along = heading(segment.low, segment.high);
        const auto holds = [&](Point p) {
            const Point offset = p - segment.low;
            // Equal products put p on the segment's line, and the order keeps it between the ends.
            // With along (1, 1), offset (3, 3) passes and (3, 2) fails.
            return segment.low <= p && p <= segment.high && offset.x * along.y == offset.y * along.x;
        };
        return holds(from) && holds(to);
    });
}

} // namespace tessel::ripup
