// Finding the pad that lies exactly at a point.
#pragma once

#include "database/item.h"

#include <map>
#include <optional>

namespace tessel {

/// The pad positions of one layer, for code that asks about many points.
class PadLookup {
public:
    explicit PadLookup(const ItemList& layer);

    void add(Point at, PadStyle style);

    /// The size index of the first copper pad at the point, of this kind or of any.
    std::optional<int> pick_size_at_point(Point at, std::optional<ItemKind> kind = {}) const;

private:
    std::multimap<Point, PadStyle> pads_;
};

} // namespace tessel
