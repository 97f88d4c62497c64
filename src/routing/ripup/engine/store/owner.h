// Whom the copper of the mapper belongs to.
#pragma once

#include "routing/ripup/engine/records.h"

#include <cstdint>

namespace tessel::ripup {

struct Owner {
    enum class Kind : uint8_t { pin, route, obstacle };

    Kind kind = Kind::obstacle;
    /// The partpin, or the route's slot.
    int index = 0;
    /// A route's net.
    int net = no_net;

    static Owner of_pin(int partpin) { return {Kind::pin, partpin, no_net}; }
    static Owner of_route(int route, int net) { return {Kind::route, route, net}; }
};

} // namespace tessel::ripup
