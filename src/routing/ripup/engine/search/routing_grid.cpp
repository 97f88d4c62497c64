#include "routing/ripup/engine/search/routing_grid.h"

#include <algorithm>

namespace tessel::ripup {
namespace {

constexpr int32_t coarsest_aligned_pitch = 200;
constexpr int32_t usual_reach = 400;

} // namespace

RoutingGrid grid_alignment(std::span<const SrPartpin> pins, int32_t pitch)
{
    if (pitch > coarsest_aligned_pitch)
        return {pitch, {}};

    std::vector<int> counts(pitch * pitch);
    for (const SrPartpin& pin : pins)
        ++counts[grid_remainder(pin.at.y, pitch) * pitch + grid_remainder(pin.at.x, pitch)];
    const auto best = static_cast<int32_t>(std::ranges::max_element(counts) - counts.begin());
    return {pitch, {best % pitch, best / pitch}};
}

EndAdjustment::EndAdjustment(const RoutingGrid& grid, Point start, Point target) : pitch_(grid.pitch)
{
    const auto end_at = [&](Point p) {
        const Point grid_point = grid.point_at(grid.grid_end_cell(p));
        return End{grid_point, p - grid_point};
    };
    ends_ = {end_at(start), end_at(target)};
    off_grid_ = std::ranges::any_of(ends_, [](const End& end) { return end.remainder != Point{}; });

    // Ends on one grid line share it half and half.
    const Point apart = span(ends_[0].grid_point, ends_[1].grid_point);
    reach_ = {apart.x == 0 ? apart.y / 2 : usual_reach, apart.y == 0 ? apart.x / 2 : usual_reach};
}

} // namespace tessel::ripup
