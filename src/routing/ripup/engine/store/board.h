// The routing engine's data base: its tables of pins, nets and routes, kept in step with the mapper.
#pragma once

#include "database/router_settings.h"
#include "routing/ripup/engine/records.h"
#include "routing/ripup/engine/status.h"
#include "routing/ripup/engine/store/mapper.h"

#include <functional>
#include <map>
#include <set>
#include <span>

namespace tessel::ripup {

struct SrLayers {
    int count = 0;
    /// The two outer layers are routing layers even when they are switched off; they are then blocked.
    std::array<bool, 2> outer_enabled{true, true};
    std::array<RoutingDirection, max_routing_layers> directions{};

    /// Whether a track that runs horizontally, or else vertically, goes against the layer's direction.
    bool is_wrong_way(int layer, bool horizontal) const
    {
        return directions[layer] == (horizontal ? RoutingDirection::vertical : RoutingDirection::horizontal);
    }
};

class SrBoard {
public:
    SrBoard(const SrLayers& routing_layers, std::span<const int> plane_net_codes);

    SrLayers layers;
    Mapper mapper;
    int32_t via_radius = 30;

    const std::vector<SrPinstack>& pinstacks() const { return pinstacks_; }
    const std::vector<SrPartpin>& partpins() const { return partpins_; }
    const std::vector<SrNet>& nets() const { return nets_; }
    const std::vector<SrPowerPlane>& planes() const { return planes_; }
    /// Free slots included.
    const std::vector<SrRoute>& routes() const { return routes_; }
    /// Fixed copper that connects no single net.
    const SrRoute& obstacles() const { return obstacles_; }

    const SrNet& net(int index) const { return nets_[index]; }
    const SrRoute& route(int slot) const { return routes_[slot]; }
    const SrNetPin& first_pin(const PinPair& pair) const { return nets_[pair.net].pins[pair.a]; }
    const SrNetPin& second_pin(const PinPair& pair) const { return nets_[pair.net].pins[pair.b]; }
    OwnCopper own_copper(const PinPair& pair) const;

    /// Whether both pins are on the layer, and it doesn't prefer the other direction.
    bool suits_layer(const PinPair& pair, int layer, bool horizontal) const;
    /// The first such layer on which a track along these points is clear.
    std::optional<int> first_clear_layer(const PinPair& pair, std::span<const Point> points,
                                         bool horizontal) const;

    int sr_new_pinstack();
    /// The variant `every_layer` sets all three shapes.
    SrStatus sr_set_pinstack_shape(int pinstack, int variant, const Box& shape);
    SrStatus sr_add_partpin(int pinstack, int part, Point at);
    SrStatus sr_add_net(int code, std::span<const int> partpins);
    SrStatus sr_set_net_width(int code, int32_t width, NetKind kind);
    int sr_net_index(int code) const;

    /// Makes a route in the lowest free slot, maps it and joins its pins. It holds its place as firmly as
    /// the firmest piece of its copper.
    int sr_route_new(int net, std::vector<int> pins, Copper copper);
    /// Takes a route off the board. It can be put back until the next `rebuild_mapper`.
    SrRoute sr_delete_route(int slot);
    int put_back(SrRoute route);
    void set_rip_weight(int slot, int32_t weight, int rip_count = 0);
    void add_obstacle(Copper copper);
    void map_obstacles();

    /// Takes a new route table and builds the mapper afresh: first what `map_outline` maps (the profile and
    /// the obstacles), then the pins, then the routes. The order of mapping shapes the mapper's tree, and so
    /// the order in which a query meets things.
    void rebuild_mapper(std::vector<SrRoute> routes, const std::function<void()>& map_outline);

    /// Numbers the subnet groups of a net afresh from its routes.
    void sr_net_regroup(int net);

    int sr_connection_count() const;
    int sr_routed_count() const;
    int sr_via_count() const;
    /// `ripped` routes are off the board at the moment.
    MemoryUsage sr_db_statistics(int ripped) const;

private:
    int take_slot(SrRoute route);
    void map_partpin(int partpin);
    void sr_route_map(SrRoute& route, Owner owner);

    std::vector<SrPinstack> pinstacks_;
    std::vector<SrPartpin> partpins_;
    std::vector<SrNet> nets_;
    std::map<int, int> net_of_code_;
    std::vector<SrPowerPlane> planes_;
    std::vector<SrRoute> routes_;
    std::set<int> free_slots_;
    SrRoute obstacles_;
};

} // namespace tessel::ripup
