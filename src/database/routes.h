// The route list: the connections that are still to be routed.
#pragma once

#include "database/item.h"

namespace tessel {

struct RouteEnd {
    Point position{};
    int layer = 0; // 0 for any layer.
    PadStyle pad{};

    bool operator==(const RouteEnd&) const = default;
};

struct RouteEntry {
    RouteEnd a{};
    RouteEnd b{};
    int size_index = 0; // Of the track to lay.
    bool power = false;
    int net_code = 0;
    int marker = 0; // The grid router's own; not saved or compared.

    bool operator==(const RouteEntry& other) const;
};
using RouteList = std::vector<RouteEntry>;

} // namespace tessel
