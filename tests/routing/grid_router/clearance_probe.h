// Measures what the router and the fill have laid, without their grid.
#pragma once

#include "database/copper.h"
#include "database/design.h"
#include "geometry/clearance.h"

namespace tessel::grid_router {

inline bool come_within(const ItemList& these, const ItemList& those, const SizesTable& sizes, int limit)
{
    for (const Item& one : these) {
        for (const Item& other : those) {
            for (const CopperPrimitive& a : item_copper(one, sizes)) {
                for (const CopperPrimitive& b : item_copper(other, sizes)) {
                    if (geo_clearance(a, b, limit))
                        return true;
                }
            }
        }
    }
    return false;
}

} // namespace tessel::grid_router
