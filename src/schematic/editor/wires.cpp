/*
 * Edits the wires of a page as lists of points and corrects in the same step whatever refers to
 * them by number. A signal name is tied to a page, a wire index and a vertex index, so each
 * insertion, removal, reversal, cut or join has to shift the names as well. Junctions are kept by
 * position and page and need no renumbering. Deleting a connection may dissolve the junctions at
 * its ends, which joins the two wires left there and cleans the result. Erasing or splitting a
 * wire moves the indices of all later ones, so indices held across such a call must be adjusted.
 */
#include "schematic/editor/wires.h"

#include <algorithm>

namespace tessel::circuit_editor {

namespace {

// The pointers lead into the list of names, so they are good only until names are added or erased.
// As the selection is made beforehand, callers may change the wire number of a name while they
// loop.
std::vector<CircuitSignalName*> names_on_wire(Schematic& schematic, int wire)
{
    std::vector<CircuitSignalName*> names;
    for (CircuitSignalName& name : schematic.circuit.signal_names) {
        if (name.page == schematic.page && name.wire == wire)
            names.push_back(&name);
    }
    return names;
}

void erase_names_on_wire(Schematic& schematic, int wire)
{
    std::erase_if(schematic.circuit.signal_names, [&](const CircuitSignalName& name) {
        return name.page == schematic.page && name.wire == wire;
    });
}

// Names on the wire itself stay. After wire 3 is erased, a name on wire 5 moves to 4 with by = -1.
void renumber_wires_after(Schematic& schematic, int wire, int by)
{
    for (CircuitSignalName& name : schematic.circuit.signal_names) {
        if (name.page == schematic.page && name.wire > wire)
            name.wire += by;
    }
}

void insert_vertex(Schematic& schematic, int wire, int vertex, Point at)
{
    schematic.wires()[wire].insert_point(vertex, at);
    for (CircuitSignalName* name : names_on_wire(schematic, wire)) {
        // With a new vertex 2, names on 2 and 3 move to 3 and 4, and one on 1 stays.
        if (name->vertex >= vertex)
            ++name->vertex;
    }
}

/// Not for the last vertex. A name on it passes to the nearer neighbour, and its text stays where it is.
void erase_vertex(Schematic& schematic, int wire, int vertex)
{
    Item& item = schematic.wires()[wire];
    const auto distance_to = [&](int other) {
        return pick_point_distance(item.points[vertex], item.points[other]);
    };
    // Vertex 0 has no predecessor, and at equal distances the following vertex inherits.
    const int heir =
        vertex > 0 && distance_to(vertex - 1) < distance_to(vertex + 1) ? vertex - 1 : vertex + 1;
    for (CircuitSignalName* name : names_on_wire(schematic, wire)) {
        if (name->vertex == vertex) {
            // The offset counts from the vertex. When a name passes from (10, 0) to (30, 0), an
            // offset of (0, 5) becomes (-20, 5), which is the same place on the page.
            name->text_offset += item.points[vertex] - item.points[heir];
            name->vertex = heir;
        }
        // This tests the number that may just have been changed: an heir behind the erased vertex
        // moves down by one too, while an heir before it keeps its number.
        if (name->vertex > vertex)
            --name->vertex;
    }
    item.erase_point(vertex);
}

void reverse_wire(Schematic& schematic, int wire)
{
    Item& item = schematic.wires()[wire];
    std::ranges::reverse(item.points);
    // In a wire of four points, vertex 0 becomes 3 and vertex 1 becomes 2.
    for (CircuitSignalName* name : names_on_wire(schematic, wire))
        name->vertex = item.point_count() - 1 - name->vertex;
}

// Only horizontal and vertical runs count. The order along the line is not tested, so a leg that
// doubles back, such as 0, 10, 4, is a straight run as well.
bool in_straight_run(Point before, Point middle, Point after)
{
    return (before.x == middle.x && middle.x == after.x) || (before.y == middle.y && middle.y == after.y);
}

/// A bus name, which holds a colon, is kept from the earlier wire; otherwise the later wire's name is.
void keep_one_name(Schematic& schematic, int earlier, int later)
{
    // With a name on only one of the wires there is nothing to choose, and that name survives the
    // join.
    const auto earlier_names = names_on_wire(schematic, earlier);
    if (earlier_names.empty() || names_on_wire(schematic, later).empty())
        return;
    const bool names_a_bus = earlier_names.front()->name.find(':') != std::string::npos;
    erase_names_on_wire(schematic, names_a_bus ? later : earlier);
}

/// The later wire takes over the earlier one's points, unless they would be too many.
void join_wires(Schematic& schematic, int earlier, int later, Point joint)
{
    const Item& giver = schematic.wires()[earlier];
    Item& taker = schematic.wires()[later];
    // The joint is in both wires but is kept once: three points given to a wire of four make six.
    const int given_count = giver.point_count() - 1;
    if (taker.point_count() + given_count > max_item_points)
        return;
    keep_one_name(schematic, earlier, later);

    const bool in_front = taker.points.front() == joint;
    // In front, the giver must end at the joint; behind, it must start there. Turning it comes
    // before the names are shifted, since that renumbers their vertices.
    if ((in_front ? giver.points.back() : giver.points.front()) != joint)
        reverse_wire(schematic, earlier);
    // The taker's own names are shifted before the giver's arrive, or the arrivals would be
    // shifted too. If three points go in front, a name on vertex 1 moves to 3.
    for (CircuitSignalName* name : names_on_wire(schematic, later))
        name->vertex += in_front ? given_count : 0;
    for (CircuitSignalName* name : names_on_wire(schematic, earlier)) {
        // The names must have changed wires before the earlier wire is erased, because that
        // removes the names still on it.
        name->wire = later;
        name->vertex += in_front ? 0 : taker.point_count() - 1;
    }
    if (in_front)
        taker.points.insert(taker.points.begin(), giver.points.begin(), giver.points.end() - 1);
    else
        taker.points.insert(taker.points.end(), giver.points.begin() + 1, giver.points.end());
    // Cleaning comes first, since erasing the earlier wire lowers the index of the later one.
    clean_wire(schematic, later);
    erase_wire(schematic, earlier);
}

// The indices ascend, which gives join_wires its earlier and later wire. A wire that closes on
// itself here is listed once.
std::vector<int> wires_ending_at(const ItemList& wires, Point at)
{
    std::vector<int> found;
    for (int index = 0; index < std::ssize(wires); ++index) {
        const Item& wire = wires[index];
        if (wire.point_count() >= 2 && (wire.points.front() == at || wire.points.back() == at))
            found.push_back(index);
    }
    return found;
}

void dissolve_needless_junction(Schematic& schematic, Point at)
{
    const std::vector<int> meeting = wires_ending_at(schematic.wires(), at);
    if (!has_junction(schematic, at) || meeting.size() > 2)
        return;
    remove_junction(schematic, at);
    // Joined into one straight wire, the two would run past a terminal there without connecting to it.
    if (meeting.size() == 2 && std::ranges::count(schematic.page_terminals(), at) == 0)
        join_wires(schematic, meeting[0], meeting[1], at);
}

} // namespace

std::vector<WireEnd> wire_ends(const Item& wire)
{
    const int last = wire.point_count() - 1;
    if (last < 1)
        return {};
    return {{0, 1}, {last, last - 1}};
}

// Ends are counted, not wires, so a wire that starts and ends here counts twice.
int count_wire_ends(const Schematic& schematic, Point at)
{
    int count = 0;
    for (const Item& wire : schematic.wires()) {
        for (const WireEnd end : wire_ends(wire))
            count += wire.points[end.vertex] == at;
    }
    return count;
}

bool has_wire_vertex(const ItemList& wires, Point at)
{
    return std::ranges::any_of(wires,
                               [&](const Item& wire) { return std::ranges::count(wire.points, at) != 0; });
}

bool is_bus(const Item& wire)
{
    return wire.size_index != wire_size_index;
}

bool has_junction(const Schematic& schematic, Point at)
{
    return std::ranges::count(schematic.circuit.junctions, CircuitJunction{at, schematic.page}) != 0;
}

void add_junction(Schematic& schematic, Point at)
{
    if (!has_junction(schematic, at))
        schematic.circuit.junctions.push_back({at, schematic.page});
}

void remove_junction(Schematic& schematic, Point at)
{
    std::erase(schematic.circuit.junctions, CircuitJunction{at, schematic.page});
}

void erase_wire(Schematic& schematic, int wire)
{
    // The names go before the renumbering. Afterwards the next wire's names would bear this number
    // and be erased with them.
    erase_names_on_wire(schematic, wire);
    renumber_wires_after(schematic, wire, -1);
    schematic.wires().erase(schematic.wires().begin() + wire);
}

void delete_connection(Schematic& schematic, int wire)
{
    // A copy, because the end points are needed after the wire has left the list. The ends are
    // then handled by position, since a join at the first one may renumber wires.
    const Item deleted = schematic.wires()[wire];
    erase_wire(schematic, wire);
    for (const WireEnd end : wire_ends(deleted))
        dissolve_needless_junction(schematic, deleted.points[end.vertex]);
}

void clean_wire(Schematic& schematic, int wire)
{
    const std::vector<Point>& points = schematic.wires()[wire].points;
    for (int vertex = 0; vertex + 1 < std::ssize(points);) {
        const bool needless =
            points[vertex] == points[vertex + 1] ||
            (vertex > 0 && in_straight_run(points[vertex - 1], points[vertex], points[vertex + 1]));
        if (needless) {
            erase_vertex(schematic, wire, vertex);
            // One step back, because the vertex before has a new neighbour. In (0, 0), (5, 0), (0,
            // 0) the middle goes first, then the repeated point, and the wire with it.
            vertex = std::max(vertex - 1, 0);
        } else {
            ++vertex;
        }
    }
    if (points.size() < 2)
        erase_wire(schematic, wire);
}

bool split_wire(Schematic& schematic, int wire, int section, Point at)
{
    ItemList& wires = schematic.wires();
    std::vector<Point>& points = wires[wire].points;
    if (at == points.front() || at == points.back())
        return false;
    // A cut at an existing corner uses that vertex; the section matters only when a new one has to
    // be inserted.
    int cut = static_cast<int>(std::ranges::find(points, at) - points.begin());
    if (cut == std::ssize(points)) {
        cut = section + 1;
        insert_vertex(schematic, wire, cut, at);
    }

    Item second_half = wires[wire];
    second_half.points.assign(points.begin() + cut, points.end());
    // The cut point stays in both halves: five points cut at vertex 2 give two wires of three.
    points.resize(cut + 1);
    wires.insert(wires.begin() + wire + 1, std::move(second_half));
    // Done before names move to the second half, or those would be shifted twice. A name on the
    // cut itself stays with the first half; with a cut at 2, one on vertex 3 becomes vertex 1 of
    // the next wire.
    renumber_wires_after(schematic, wire, 1);
    for (CircuitSignalName* name : names_on_wire(schematic, wire)) {
        if (name->vertex > cut) {
            ++name->wire;
            name->vertex -= cut;
        }
    }
    add_junction(schematic, at);
    return true;
}

bool add_corner(Schematic& schematic, int wire, int section, Point at)
{
    if (schematic.wires()[wire].point_count() >= max_item_points)
        return false;
    insert_vertex(schematic, wire, section + 1, at);
    return true;
}

bool delete_corner(Schematic& schematic, int wire, int vertex)
{
    const Item& item = schematic.wires()[wire];
    if (vertex == 0 || vertex == item.point_count() - 1)
        return false;
    // Without this vertex the wire might no longer pass through the junction.
    if (!has_junction(schematic, item.points[vertex]))
        erase_vertex(schematic, wire, vertex);
    return true;
}

void toggle_bus_width(Item& wire)
{
    wire.size_index = is_bus(wire) ? wire_size_index : bus_size_index;
}

} // namespace tessel::circuit_editor
