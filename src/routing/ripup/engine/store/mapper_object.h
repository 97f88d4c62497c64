// What the mapper holds of each thing that copper must keep clear of, and the copper that a new track may
// touch.
#pragma once

#include "routing/ripup/engine/records.h"
#include "routing/ripup/engine/store/owner.h"
#include "routing/ripup/engine/store/shape.h"

namespace tessel::ripup {

struct MapperObject {
    Shape shape;
    int layer = every_layer;
    Owner owner;
};

/// What a new track may touch: the copper of its net and the two pins that it joins.
struct OwnCopper {
    static constexpr int no_pin = -1;

    int net = no_net;
    int partpin_a = no_pin;
    int partpin_b = no_pin;

    bool includes(const Owner& owner) const
    {
        if (owner.kind == Owner::Kind::pin)
            return owner.index == partpin_a || owner.index == partpin_b;
        return owner.kind == Owner::Kind::route && owner.net == net;
    }

    bool operator==(const OwnCopper&) const = default;
};

} // namespace tessel::ripup
