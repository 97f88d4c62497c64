/*
 * Reduces the wires of a page to segments with two ends and sorts these into connected groups,
 * spreading names within each. Splitting at junctions has to come first, because later steps
 * compare only wire ends and would miss a dot in the middle of a wire. The segments of a page are
 * then made with their names, and each group is grown from a first segment by following shared
 * ends. An index from points to segments serves both the growing and the spreading.
 */
#include "schematic/compiler/wire_groups.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tessel::circomp {

namespace {

// Tests each pair of neighbouring points. Only horizontal and vertical stretches count, since the
// spanning box of a slanting one would also contain points off the line.
bool lies_on_a_straight(const Item& wire, Point point)
{
    const auto holds_point = [&](Point a, Point b) {
        return (a.x == b.x || a.y == b.y) && Box::spanning(a, b).contains(point);
    };
    return std::ranges::adjacent_find(wire.points, holds_point) != wire.points.end();
}

// The wire must have at least one point. A bus gets an empty name even if it was given one.
WireSegment segment_of(const Item& wire, const std::string* name)
{
    const std::array ends{wire.points.front(), wire.points.back()};
    if (wire.size_index != wire_size_index)
        return {ends, "", true};
    if (name)
        return {ends, *name, name->find(':') != name->npos};
    return {ends};
}

/// Finds the segments of a list by their ends.
class EndIndex {
public:
    explicit EndIndex(const WireSegments& segments)
    {
        for (size_t index = 0; index < segments.size(); ++index)
            for (const Point end : segments[index].ends)
                segments_at_[end].push_back(index);
    }

    /// Those that share an end with one of the list's segments, in list order.
    std::vector<size_t> touching(const WireSegment& segment) const
    {
        std::vector<size_t> indexes;
        // The union needs sorted lists, which holds because the constructor adds indexes in rising
        // order. The result includes the segment itself, and twice if its two ends coincide, so
        // callers must tolerate repeats.
        std::ranges::set_union(segments_at_.at(segment.ends[0]), segments_at_.at(segment.ends[1]),
                               std::back_inserter(indexes));
        return indexes;
    }

private:
    std::map<Point, std::vector<size_t>> segments_at_;
};

/// Where two names could reach a segment, the order of these sweeps decides.
void spread_names(WireSegments& group, bool from_buses)
{
    const EndIndex index{group};
    std::vector<bool> has_given(group.size());
    // Sweeps repeat until one passes in which no segment gives its name. Each gives only once, so
    // the loop ends.
    for (bool changed = true; std::exchange(changed, false);) {
        for (size_t giver = 0; giver < group.size(); ++giver) {
            if (has_given[giver] || !group[giver].name || group[giver].bus_like != from_buses)
                continue;
            has_given[giver] = changed = true;
            for (const size_t taker : index.touching(group[giver])) {
                if (!group[taker].name) {
                    group[taker].name = group[giver].name;
                    // The taker gets the giver's kind, so it passes the name on in this sweep or
                    // the next.
                    group[taker].bus_like = from_buses;
                }
            }
        }
    }
}

} // namespace

void split_wires_at_junctions(Circuit& circuit)
{
    for (int page = 1; page <= circuit_page_count; ++page) {
        ItemList& wires = circuit.page_wires(page);
        // New wires are gathered apart, as adding to the list would upset the loop over it. They
        // go at the end, so the wire indexes that signal names use stay valid. A wire from (0,0)
        // to (10,0) with a dot at (4,0) stays whole and gains one from (4,0) to (0,0).
        ItemList splits;
        for (const Item& wire : wires)
            for (const auto& [dot, dot_page] : circuit.junctions)
                if (dot_page == page && lies_on_a_straight(wire, dot) && dot != wire.points.front() &&
                    dot != wire.points.back())
                    splits.push_back(make_track(wire.size_index, {dot, wire.points.front()}));
        wires.insert(wires.end(), splits.begin(), splits.end());
    }
}

WireSegments page_segments(const Circuit& circuit, int page)
{
    std::map<int, const std::string*> name_of_wire;
    for (const CircuitSignalName& name : circuit.signal_names)
        if (name.page == page)
            name_of_wire[name.wire] = &name.name;

    const ItemList& wires = circuit.page_wires(page);
    WireSegments segments;
    // A wire without a signal name gets a null pointer from the map. The index counts empty wires
    // too, as the names refer to positions in the full list.
    for (int index = 0; index < std::ssize(wires); ++index)
        if (!wires[index].points.empty())
            segments.push_back(segment_of(wires[index], name_of_wire[index]));
    return segments;
}

std::vector<WireSegments> connected_groups(const WireSegments& segments)
{
    const EndIndex index{segments};
    std::vector<bool> taken(segments.size());
    std::vector<WireSegments> groups;
    for (size_t first = 0; first < segments.size(); ++first) {
        if (taken[first])
            continue;
        WireSegments& group = groups.emplace_back();
        const auto take = [&](size_t segment) {
            if (!taken[segment])
                group.push_back(segments[segment]);
            taken[segment] = true;
        };
        take(first);
        // The group grows while it is walked, so the loop goes by index and ends when no segment
        // reaches a new one.
        for (size_t reached = 0; reached < group.size(); ++reached)
            std::ranges::for_each(index.touching(group[reached]), take);
        // Buses go first, so an unnamed segment between a bus and a plainly named wire becomes
        // part of the bus.
        spread_names(group, true);
        spread_names(group, false);
    }
    return groups;
}

} // namespace tessel::circomp
