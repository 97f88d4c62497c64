/*
 * Stores pins, nets and routes, mirrors their copper in the mapper, and keeps each net's pins in
 * groups of what is joined. Pinstacks come first, then partpins, then nets, since each refers to
 * the one before by index. Routes live in numbered slots that are reused; adding, deleting or
 * putting back a route updates the slot table, the net's route list, the groups and the mapper
 * together. Connection counts are worked out from this data when asked for, not stored.
 */
#include "routing/ripup/engine/store/board.h"

#include "routing/ripup/engine/allocation.h"

#include <utility>

namespace tessel::ripup {
namespace {

/// Puts the pin, and all that are joined to it, into another group.
void move_to_group(SrNet& net, int pin, int group)
{
    // The pin's whole old group comes along: with pins 0 and 1 in group 1 and pins 2 and 3 in
    // group 2, moving pin 2 to group 1 leaves all four in group 1.
    const int old_group = std::exchange(net.pins[pin].group, group);
    if (old_group == no_group || old_group == group)
        return;
    for (SrNetPin& other : net.pins)
        if (other.group == old_group)
            other.group = group;
}

void sr_net_join_pins(SrNet& net, int a, int b, int& highest_group)
{
    // If a has no group it takes b's, or a new number if b has none either. After that, b's group
    // is merged into a's.
    if (net.pins[a].group == no_group)
        net.pins[a].group = net.pins[b].group != no_group ? net.pins[b].group : ++highest_group;
    move_to_group(net, b, net.pins[a].group);
}

size_t sr_route_size(const SrRoute& route)
{
    size_t bytes = sizeof route + route.vias.size() * sizeof(SrVia) + route.pins.size() * sizeof(int);
    for (const SrTrack& track : route.tracks)
        bytes += sizeof track + track.points.size() * sizeof(Point);
    return bytes;
}

} // namespace

SrBoard::SrBoard(const SrLayers& routing_layers, std::span<const int> plane_net_codes)
    : layers(routing_layers)
{
    for (const int code : plane_net_codes)
        sr_append(planes_, Checkpoint::power_planes, SrPowerPlane{code, no_net});
}

OwnCopper SrBoard::own_copper(const PinPair& pair) const
{
    return {pair.net, first_pin(pair).partpin, second_pin(pair).partpin};
}

std::optional<int> SrBoard::first_clear_layer(const PinPair& pair, std::span<const Point> points,
                                              bool horizontal) const
{
    for (int layer = 0; layer < layers.count; ++layer) {
        const auto is_blocked = [&](Point from, Point to) {
            return mapper.mapper_find_line(layer, from, to, net(pair.net).width, own_copper(pair));
        };
        // adjacent_find tests each pair of neighbouring points, so three points give two lines.
        // Reaching the end means that none was blocked, and the lowest such layer is returned.
        if (suits_layer(pair, layer, horizontal) &&
            std::ranges::adjacent_find(points, is_blocked) == points.end())
            return layer;
    }
    return std::nullopt;
}

bool SrBoard::suits_layer(const PinPair& pair, int layer, bool horizontal) const
{
    return !layers.is_wrong_way(layer, horizontal) && first_pin(pair).is_on(layer) &&
           second_pin(pair).is_on(layer);
}

int SrBoard::sr_new_pinstack()
{
    sr_append(pinstacks_, Checkpoint::pinstacks);
    return static_cast<int>(pinstacks_.size()) - 1;
}

SrStatus SrBoard::sr_set_pinstack_shape(int pinstack, int variant, const Box& shape)
{
    if (pinstack < 0 || pinstack >= std::ssize(pinstacks_))
        return SrStatus::bad_pinstack;
    if (variant >= shape_variants)
        return SrStatus::bad_layer;

    SrPinstack& stack = pinstacks_[pinstack];
    // A negative variant fills all the shapes. A later call with a variant replaces that one and
    // keeps the others, but pins are then mapped layer by layer.
    stack.same_on_all_layers = variant < 0;
    if (stack.same_on_all_layers)
        stack.shapes.fill(shape);
    else
        stack.shapes[variant] = shape;
    return SrStatus::ok;
}

SrStatus SrBoard::sr_add_partpin(int pinstack, int part, Point at)
{
    if (pinstack < 0 || pinstack >= std::ssize(pinstacks_))
        return SrStatus::bad_pinstack;
    sr_append(partpins_, Checkpoint::partpins, SrPartpin{at, pinstack, part, no_net});
    // Mapping uses the shapes set so far, so they have to be set before the pin is added.
    map_partpin(static_cast<int>(partpins_.size()) - 1);
    return SrStatus::ok;
}

void SrBoard::map_partpin(int partpin)
{
    const SrPartpin& pin = partpins_[partpin];
    const SrPinstack& stack = pinstacks_[pin.pinstack];
    if (stack.same_on_all_layers) {
        mapper.mapper_add_box(every_layer, Owner::of_pin(partpin), stack.shapes[0]->moved(pin.at));
        return;
    }
    for (int layer = 0; layer < layers.count; ++layer) {
        // outer_enabled covers just the first layers; with two entries, layers 2 and up count as
        // enabled.
        const bool enabled = layer >= std::ssize(layers.outer_enabled) || layers.outer_enabled[layer];
        if (const auto& shape = stack.shapes[shape_variant(layer)]; shape && enabled)
            mapper.mapper_add_box(layer, Owner::of_pin(partpin), shape->moved(pin.at));
    }
}

SrStatus SrBoard::sr_add_net(int code, std::span<const int> partpins)
{
    const int index = static_cast<int>(nets_.size());
    SrNet& net = sr_append(nets_, Checkpoint::nets);
    net.code = code;
    for (const int partpin : partpins) {
        // Since pin.net is set below, a partpin that is listed twice, or already belongs to
        // another net, is refused here.
        if (partpin < 0 || partpin >= std::ssize(partpins_) || partpins_[partpin].net != no_net)
            return SrStatus::bad_net_partpin;
        SrPartpin& pin = partpins_[partpin];
        pin.net = index;
        sr_append(net.pins, Checkpoint::net_pins,
                  SrNetPin{partpin, pin.at, pinstacks_[pin.pinstack].layer(), no_group});
    }
    for (SrPowerPlane& plane : planes_) {
        if (plane.net_code != code)
            continue;
        plane.net = index;
        net.kind = NetKind::power;
        net.has_plane = true;
    }
    sr_allocate(Checkpoint::net_lookup, sizeof(std::pair<const int, int>),
                [&] { net_of_code_[code] = index; });
    // Needed even without routes: on a plane net, hole pins join the plane group at once and count
    // as routed.
    sr_net_regroup(index);
    return SrStatus::ok;
}

SrStatus SrBoard::sr_set_net_width(int code, int32_t width, NetKind kind)
{
    const int index = sr_net_index(code);
    if (index == no_net)
        return SrStatus::bad_net;
    nets_[index].width = width;
    nets_[index].kind = kind;
    return SrStatus::ok;
}

int SrBoard::sr_net_index(int code) const
{
    const auto found = net_of_code_.find(code);
    return found == net_of_code_.end() ? no_net : found->second;
}

int SrBoard::take_slot(SrRoute route)
{
    // The lowest free slot is used. With none free, a new entry is appended and its index goes
    // through the same set, so the code below has one case.
    if (free_slots_.empty()) {
        free_slots_.insert(static_cast<int>(routes_.size()));
        sr_append(routes_, Checkpoint::route_table);
    }
    const int slot = free_slots_.extract(free_slots_.begin()).value();
    std::vector<int>& slots = nets_[route.net].routes;
    slots.insert(std::ranges::lower_bound(slots, slot), slot);
    routes_[slot] = std::move(route);
    sr_net_regroup(routes_[slot].net);
    return slot;
}

int SrBoard::sr_route_new(int net, std::vector<int> pins, Copper copper)
{
    SrRoute route;
    route.net = net;
    route.pins = std::move(pins);
    route.hold = copper.firmest_hold();
    static_cast<Copper&>(route) = std::move(copper);

    const int slot = take_slot(std::move(route));
    // Mapping waits for the slot number, which becomes part of the objects' owner.
    sr_route_map(routes_[slot], Owner::of_route(slot, net));
    return slot;
}

SrRoute SrBoard::sr_delete_route(int slot)
{
    // The mapper's objects are hidden, not removed, and the returned route keeps their range,
    // which lets put_back show them again without mapping.
    SrRoute route = std::exchange(routes_[slot], {});
    mapper.mapper_set_hidden(route.objects, true);
    free_slots_.insert(slot);
    std::erase(nets_[route.net].routes, slot);
    sr_net_regroup(route.net);
    return route;
}

int SrBoard::put_back(SrRoute route)
{
    const int slot = take_slot(std::move(route));
    // The slot may differ from the one the route had before, so the objects are given the new
    // number.
    mapper.mapper_set_hidden(routes_[slot].objects, false, slot);
    return slot;
}

void SrBoard::set_rip_weight(int slot, int32_t weight, int rip_count)
{
    routes_[slot].rip_weight = weight;
    routes_[slot].rip_count = rip_count;
}

void SrBoard::add_obstacle(Copper copper)
{
    std::ranges::move(copper.tracks, std::back_inserter(obstacles_.tracks));
    std::ranges::move(copper.vias, std::back_inserter(obstacles_.vias));
}

void SrBoard::map_obstacles()
{
    mapper.mapper_set_hidden(obstacles_.objects, true);
    sr_route_map(obstacles_, Owner{});
}

void SrBoard::sr_route_map(SrRoute& route, Owner owner)
{
    const int first = mapper.object_count();
    route.box.reset();
    for (const SrTrack& track : route.tracks) {
        for (size_t i = 1; i < track.points.size(); ++i) {
            // The box follows the tracks' centre lines. Widths and vias are left out, so a route
            // of vias alone has no box.
            const Box segment = Box::spanning(track.points[i - 1], track.points[i]);
            route.box = route.box.value_or(segment).including(segment);
            mapper.mapper_add_line(track.layer, owner, track.points[i - 1], track.points[i], track.width);
        }
    }
    for (const SrVia& via : route.vias)
        mapper.mapper_add_round(every_layer, owner, via.at, via.radius);
    route.objects = mapper.objects_since(first);
}

void SrBoard::rebuild_mapper(std::vector<SrRoute> routes, const std::function<void()>& map_outline)
{
    routes_ = std::move(routes);
    free_slots_.clear();
    // The old range belongs to the former map. Left in place, it would make map_obstacles, which
    // map_outline may call, hide objects of the new one.
    obstacles_.objects = {};
    for (SrNet& net : nets_)
        net.routes.clear();

    mapper.mapper_init();
    map_outline();
    for (int partpin = 0; partpin < std::ssize(partpins_); ++partpin)
        map_partpin(partpin);
    // Going up through the slots keeps each net's list sorted, as take_slot expects. Groups need
    // no update, because renumbering does not change what is joined.
    for (int slot = 0; slot < std::ssize(routes_); ++slot) {
        SrRoute& route = routes_[slot];
        if (!route.in_use()) {
            free_slots_.insert(slot);
            continue;
        }
        nets_[route.net].routes.push_back(slot);
        sr_route_map(route, Owner::of_route(slot, route.net));
    }
}

void SrBoard::sr_net_regroup(int index)
{
    // Groups are rebuilt from nothing because deleting a route can split one, which merging cannot
    // express.
    SrNet& net = nets_[index];
    for (SrNetPin& pin : net.pins)
        pin.group = no_group;

    int highest_group = no_group;
    for (const int slot : net.routes) {
        const std::vector<int>& pins = routes_[slot].pins;
        for (size_t i = 1; i < pins.size(); ++i)
            sr_net_join_pins(net, pins[i - 1], pins[i], highest_group);
    }
    if (!net.has_plane)
        return;

    // Every hole of the net meets its plane, and takes along whatever is joined to it.
    for (int pin = 0; pin < std::ssize(net.pins); ++pin)
        if (net.pins[pin].layer == every_layer)
            move_to_group(net, pin, plane_group);
    // One pin is enough, since the joins above put all pins of a route in one group. This also
    // covers a route with a single pin and a via.
    for (const int slot : net.routes)
        if (!routes_[slot].vias.empty())
            move_to_group(net, routes_[slot].pins.front(), plane_group);
}

int SrBoard::sr_connection_count() const
{
    int count = 0;
    for (const SrNet& net : nets_) {
        const int pins = static_cast<int>(net.pins.size());
        // Four pins need three connections among themselves, but four to a plane, one for each
        // pin.
        count += net.has_plane ? pins : std::max(pins - 1, 0);
    }
    return count;
}

int SrBoard::sr_routed_count() const
{
    int count = 0;
    for (const SrNet& net : nets_) {
        if (net.has_plane) {
            // On a plane net, pins joined just to each other do not count until their group meets
            // the plane.
            count += static_cast<int>(std::ranges::count(net.pins, plane_group, &SrNetPin::group));
            continue;
        }
        for (const int slot : net.routes)
            count += static_cast<int>(routes_[slot].pins.size()) - 1;
    }
    return count;
}

int SrBoard::sr_via_count() const
{
    size_t count = 0;
    for (const SrRoute& route : routes_)
        count += route.vias.size();
    return static_cast<int>(count);
}

MemoryUsage SrBoard::sr_db_statistics(int ripped) const
{
    size_t net_bytes = 0;
    for (const SrNet& net : nets_)
        net_bytes += sizeof net + net.pins.size() * sizeof(SrNetPin);
    size_t route_bytes = 0;
    for (const SrRoute& route : routes_)
        route_bytes += sr_route_size(route);

    MemoryUsage usage{"Database statistics :-\n"};
    usage.add_line("pinstacks", pinstacks_.size(), pinstacks_.size() * sizeof(SrPinstack));
    usage.add_line("partpins", partpins_.size(), partpins_.size() * sizeof(SrPartpin));
    usage.add_line("nets", nets_.size(), net_bytes);
    usage.add_line("routes", routes_.size(), route_bytes);
    // Just the number of ripped routes is known here, so their tracks, vias and pins are left out
    // of the size.
    usage.add_line("ripped", ripped, ripped * sizeof(SrRoute));
    usage.text += '\n';
    usage.add_line("powerplanes", planes_.size(), planes_.size() * sizeof(SrPowerPlane));
    return usage;
}

} // namespace tessel::ripup
