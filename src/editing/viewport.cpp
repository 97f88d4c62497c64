#include "editing/viewport.h"

#include "database/item_survey.h"

namespace tessel {
namespace {

/// Leaves callers room to add a few results together.
constexpr int64_t farthest = 1 << 29;
/// The levels below this one drop the low bits of both the point and the origin before subtracting.
constexpr int first_exact_zoom = 2;
constexpr int empty_home_zoom = 4;

/// Times two to the power of `bits`, rounding down.
int32_t shifted(int64_t value, int bits)
{
    const int64_t result = bits >= 0 ? value * (int64_t{1} << bits) : value >> -bits;
    return static_cast<int32_t>(std::clamp(result, -farthest, farthest));
}

SavedView view_around(Point centre, int64_t width, int64_t height, Point pixels)
{
    // Half of the window at one level is all of it at the next.
    const auto half_window = [&](int zoom) {
        return Point{shifted(pixels.x, unit_zoom - 1 - zoom), shifted(pixels.y, unit_zoom - 1 - zoom)};
    };
    int zoom = min_zoom;
    while (zoom < max_zoom && half_window(zoom).x > width && half_window(zoom).y > height)
        ++zoom;
    return {Point{shifted(centre.x, 0), shifted(centre.y, 0)} - half_window(zoom), zoom};
}

} // namespace

Point Viewport::to_screen(Point world) const
{
    const int pre_shift = std::max(first_exact_zoom - zoom, 0);
    const int scale_shift = zoom - unit_zoom + pre_shift;
    return {shifted(int64_t{world.x >> pre_shift} - (origin.x >> pre_shift), scale_shift),
            shifted(int64_t{world.y >> pre_shift} - (origin.y >> pre_shift), scale_shift)};
}

int Viewport::len_to_screen(int length) const
{
    return shifted(length, zoom - unit_zoom);
}

Point Viewport::to_world(Point pixel) const
{
    return {shifted(int64_t{origin.x} + len_to_world(pixel.x), 0),
            shifted(int64_t{origin.y} + len_to_world(pixel.y), 0)};
}

int Viewport::len_to_world(int pixels) const
{
    return shifted(pixels, unit_zoom - zoom);
}

Box Viewport::visible() const
{
    return {to_world({}), to_world(size)};
}

Point clamp_to_world(Point point)
{
    return {std::clamp(point.x, 0, world_limit), std::clamp(point.y, 0, world_limit)};
}

SavedView view_fitting(const Box& extent, Point pixels)
{
    const Point centre{extent.low.x / 2 + extent.high.x / 2, extent.low.y / 2 + extent.high.y / 2};
    return view_around(centre, int64_t{extent.high.x} - extent.low.x, int64_t{extent.high.y} - extent.low.y,
                       pixels);
}

SavedView view_home_extents(std::span<const Item> list, Point pixels)
{
    return list.empty() ? SavedView{{}, empty_home_zoom} : view_fitting(item_extent(list), pixels);
}

SavedView view_home_world(Point pixels)
{
    return view_around(world_centre, world_limit, world_limit, pixels);
}

} // namespace tessel
