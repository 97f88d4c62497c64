// The lines of an item as straight sections, and the layers on which items are copper.
#pragma once

#include "database/parameters.h"
#include "geometry/copper_primitive.h"

#include <functional>
#include <vector>

namespace tessel::grid_router {

struct Section {
    Point a{};
    Point b{};
    bool curved = false; ///< A short piece of an arc or a circle.
};

/// Of a track, an arc track, a circle or a copper fill; curves are cut into pieces of half the pitch.
std::vector<Section> sections_of(const Item& item, int pitch);

/// The marker of the connection that ends at a point, or `blocked_cell`.
using MarkerAt = std::function<int(Point)>;

/// The two points by which a section's owner is known: the ends of its track, or its own.
std::array<Point, 2> owning_points(const Item& item, const Section& section);

/// The marker at the first of the two points that has one.
int marker_of(const std::array<Point, 2>& points, const MarkerAt& marker_at);

CopperPrimitive stroke(Point a, Point b, int width = 0);

constexpr bool is_silk_layer(const PlaneAssignment& planes, int layer)
{
    return layer >= first_inner_layer && planes[layer] == plane_silk_screen;
}

} // namespace tessel::grid_router
