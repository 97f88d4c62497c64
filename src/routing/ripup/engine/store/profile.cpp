#include "routing/ripup/engine/store/profile.h"

#include "geometry/arc.h"

namespace tessel::ripup {
namespace {

constexpr int32_t arc_length_per_chord = 100;

std::vector<Point> chords_of(const SrProfileSegment& segment)
{
    std::vector<Point> points =
        geo_arc_to_points(segment.from, segment.to, segment.bulge, arc_length_per_chord);
    return points.empty() ? std::vector{segment.from, segment.to} : points;
}

} // namespace

Box sr_profile_box(SrBoard& board, const SrProfile& profile, int32_t margin)
{
    const int32_t width = std::max(2 * margin, 1);
    Box extents{profile.front().from, profile.front().from};
    for (const SrProfileSegment& segment : profile) {
        const std::vector<Point> points = chords_of(segment);
        for (size_t i = 1; i < points.size(); ++i) {
            board.mapper.mapper_add_line(every_layer, Owner{}, points[i - 1], points[i], width);
            extents = extents.including(Box::spanning(points[i - 1], points[i]));
        }
    }
    for (int layer = 0; layer < std::ssize(board.layers.outer_enabled); ++layer)
        if (!board.layers.outer_enabled[layer])
            board.mapper.mapper_add_box(layer, Owner{}, extents);
    return extents;
}

} // namespace tessel::ripup
