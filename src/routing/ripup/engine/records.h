// The routing engine's own picture of a board: pins, nets, and the copper that joins them. Lengths are thou.
#pragma once

#include "geometry/point.h"

#include <array>
#include <optional>
#include <vector>

namespace tessel::ripup {

constexpr int max_routing_layers = 6;
/// As the layer of an object: it is on all of them. As the layer of a pin or a query: any will do.
constexpr int every_layer = -1;
constexpr int no_net = -1;

/// No coordinate or length given to the engine may exceed this, which keeps its sums within 32 bits.
constexpr int32_t max_length = 1'000'000;

/// A pad has one shape for routing layer 0, one for layer 1 and one for all further layers.
constexpr int shape_variants = 3;
constexpr int shape_variant(int layer)
{
    return std::min(layer, shape_variants - 1);
}

struct SrPinstack {
    /// Relative to the pin's position.
    std::array<std::optional<Box>, shape_variants> shapes;
    bool same_on_all_layers = false;

    bool is_through() const { return shapes.back().has_value(); }
    /// The layer on which the pin must be reached.
    int layer() const { return is_through() ? every_layer : shapes[0] ? 0 : 1; }
};

struct SrPartpin {
    Point at;
    int pinstack = 0;
    /// 0 for a pad that belongs to no part.
    int part = 0;
    int net = no_net;
};

/// Pins that copper joins share a positive group number.
constexpr int no_group = 0;
constexpr int plane_group = -1;

struct SrNetPin {
    int partpin = 0;
    Point at;
    int layer = every_layer;
    int group = no_group;

    bool is_on(int routing_layer) const { return layer == every_layer || layer == routing_layer; }
    bool is_joined_to(const SrNetPin& other) const { return group != no_group && group == other.group; }
};

enum class NetKind { signal, power };

struct SrNet {
    int code = 0;
    int32_t width = 10;
    NetKind kind = NetKind::signal;
    bool has_plane = false;
    std::vector<SrNetPin> pins;
    /// The slots of the net's routes, ascending.
    std::vector<int> routes;
};

struct SrPowerPlane {
    int net_code = 0;
    int net = no_net;
};

/// How firmly copper holds its place.
enum class Hold {
    loose,
    /// Ripped up only by a pass that may rip up fixed routes.
    fixed,
    /// Stands for something that the job keeps as it is: never ripped up, dropped or recorded.
    permanent,
};

struct SrTrack {
    /// Loaded copper may also be on `every_layer`, or on a layer beyond the routing layers, where only
    /// vias can meet it.
    int layer = 0;
    int32_t width = 0;
    std::vector<Point> points;
    Hold hold = Hold::loose;
};

struct SrVia {
    Point at;
    int32_t radius = 0;
    bool fixed = false;
    /// The code with which a loaded via came. It speaks for the via only while no route owns it.
    int net_code = 0;
};

struct Copper {
    std::vector<SrTrack> tracks;
    std::vector<SrVia> vias;

    Hold firmest_hold() const
    {
        Hold hold = std::ranges::any_of(vias, &SrVia::fixed) ? Hold::fixed : Hold::loose;
        for (const SrTrack& track : tracks)
            hold = std::max(hold, track.hold);
        return hold;
    }
};

/// Consecutive objects of the mapper.
struct ObjectRange {
    int first = 0;
    int count = 0;
};

/// The copper that connects one group of pins.
struct SrRoute : Copper {
    /// `no_net` marks a free slot of the route table.
    int net = no_net;
    /// Indices into the net's pins.
    std::vector<int> pins;
    Hold hold = Hold::loose;
    /// Around the track points; vias don't widen it.
    std::optional<Box> box;
    ObjectRange objects;
    /// What a search pays for crossing the route.
    int32_t rip_weight = 0;
    int rip_count = 0;

    bool in_use() const { return net != no_net; }
};

/// Two pins of a net, as indices into its pins.
struct PinPair {
    int net = no_net;
    int a = 0;
    int b = 0;
};

} // namespace tessel::ripup
