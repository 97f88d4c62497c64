// The arithmetic of the view: which piece of the world a window of pixels shows at a zoom level.
#pragma once

#include "database/parameters.h"
#include "geometry/point.h"

#include <span>

namespace tessel {

/// Everything is drawn between 0 and this on both axes.
constexpr int32_t world_limit = 32767;
constexpr Box world_box{{0, 0}, {world_limit, world_limit}};
constexpr Point world_centre{16384, 16384};

/// Level z shows 2^(z - 7) pixels per thou.
constexpr int min_zoom = 0;
constexpr int max_zoom = 10;
constexpr int unit_zoom = 7;

/// Pixels count from the lower left corner of the window, where `origin` is shown. Results saturate far
/// outside the window, so any value is safe to pass.
struct Viewport {
    Point origin{};
    int zoom = 0;
    Point size{}; ///< In pixels.

    Point to_screen(Point world) const;
    int len_to_screen(int length) const;
    Point to_world(Point pixel) const;
    int len_to_world(int pixels) const;

    /// The piece of the world that shows.
    Box visible() const;
};

/// The nearest point of `world_box`.
Point clamp_to_world(Point point);

/// The closest view in which a window of `pixels` holds all of `extent`, with that in the middle.
SavedView view_fitting(const Box& extent, Point pixels);

/// The same around a list of items; an empty list gives the corner of the world at a middling zoom.
SavedView view_home_extents(std::span<const Item> list, Point pixels);

/// The view of the whole coordinate space.
SavedView view_home_world(Point pixels);

} // namespace tessel
