#include "routing/ripup/engine/store/profile.h"

#include "geometry/arc.h"
#include "geometry/vector.h"

#include <cmath>
#include <numbers>

namespace tessel::ripup {
namespace {

using std::numbers::pi;

constexpr double arc_length_per_chord = 100;
// Far more than any board's edge needs; keeps an absurd bulge from a damaged file from eating the memory.
constexpr int most_chords = 1 << 17;

/// The turn of the arc about its centre: positive clockwise, for a positive radius.
double arc_sweep(const SrProfileSegment& segment, Point centre, int32_t radius, double half_chord)
{
    const double middle_x = (static_cast<double>(segment.from.x) + segment.to.x) / 2;
    const double middle_y = (static_cast<double>(segment.from.y) + segment.to.y) / 2;
    const double to_middle = std::hypot(centre.x - middle_x, centre.y - middle_y);
    if (to_middle < 1)
        return radius < 1 ? -pi : pi;
    if (half_chord < 1)
        return 0;
    double sweep = 2 * std::atan(half_chord / to_middle);
    if (radius == 0)
        return sweep;
    // Whether the centre lies on the arc's own side of the chord, so that the arc is the longer way round.
    const bool is_long_way =
        segment.from.x != segment.to.x
            ? ((segment.to.x < segment.from.x) != (middle_y < centre.y)) != (radius < 0)
            : ((segment.to.y > segment.from.y) != (segment.from.x < centre.x)) != (radius < 0);
    if (is_long_way)
        sweep = 2 * pi - sweep;
    return radius < 0 ? -sweep : sweep;
}

} // namespace

std::vector<Point> sr_arc_chords(const SrProfileSegment& segment)
{
    const Point from = segment.from;
    const Point to = segment.to;
    const double bulge = segment.bulge;
    if (bulge == 0 || from == to)
        return {from, to};

    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double chord_squared = dx * dx + dy * dy;
    const double chord = std::sqrt(chord_squared);
    const double signed_radius = (chord_squared / (4 * bulge) + bulge) / 2;
    // How far the centre lies from the chord's middle, in half chords, and on which side.
    const double offset = std::sqrt(std::abs(4 * signed_radius * signed_radius / chord_squared - 1));
    const double side = (signed_radius >= 0) != (std::abs(bulge) > chord / 2) ? offset : -offset;
    // The centre of a nearly straight arc lies far off; its coordinates saturate rather than overflow.
    const Point centre{truncate_to_thou(from.x + (dx + dy * side) / 2 + 0.5),
                       truncate_to_thou(from.y + (dy - dx * side) / 2 + 0.5)};
    const int32_t radius = truncate_to_thou(std::round(signed_radius));

    const double sweep = arc_sweep(segment, centre, radius, chord / 2);
    const int chords =
        static_cast<int>(std::clamp(radius * sweep / arc_length_per_chord, 1.0, double{most_chords}));
    const double spoke = std::abs(radius);
    const auto at_angle = [&](double angle) {
        return Point{truncate_to_thou(centre.x + spoke * std::cos(angle)),
                     truncate_to_thou(centre.y + spoke * std::sin(angle))};
    };

    double angle = geo_angle(static_cast<double>(from.x) - centre.x, static_cast<double>(from.y) - centre.y);
    std::vector<Point> points{at_angle(angle)};
    for (int i = 0; i < chords; ++i) {
        angle -= sweep / chords;
        points.push_back(at_angle(angle));
    }
    return points;
}

Box sr_profile_box(SrBoard& board, const SrProfile& profile, int32_t margin)
{
    const int32_t width = std::max(2 * margin, 1);
    std::optional<Box> extents;
    for (const SrProfileSegment& segment : profile) {
        const std::vector<Point> points = sr_arc_chords(segment);
        for (size_t i = 1; i < points.size(); ++i) {
            board.mapper.mapper_add_line(every_layer, Owner{}, points[i - 1], points[i], width);
            const Box chord = Box::spanning(points[i - 1], points[i]);
            extents = extents ? extents->including(chord) : chord;
        }
    }
    for (int layer = 0; layer < std::ssize(board.layers.outer_enabled); ++layer)
        if (!board.layers.outer_enabled[layer])
            board.mapper.mapper_add_box(layer, Owner{}, *extents);
    return *extents;
}

} // namespace tessel::ripup
