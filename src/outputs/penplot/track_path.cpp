/*
 * Turns a board track into the line that the pen follows on the paper. Repeated points go first,
 * since a segment of no length has no direction to pull an end along; trimming then changes the
 * track in place, in board units. Last, track_runs puts each segment through the transform as a
 * Leg and starts a new run at corners too sharp to mitre.
 */
#include "outputs/penplot/track_path.h"

#include "geometry/arc.h"

#include <numbers>

namespace tessel::penplot {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;
constexpr int sharpest_half_turn = 89;

/// About `length` along `direction`: the longer part is the whole length, or 7/10 of it near a diagonal.
Point straight_pull(RealVector direction, int length)
{
    const double longer = std::max(std::abs(direction.x), std::abs(direction.y));
    const double shorter = std::min(std::abs(direction.x), std::abs(direction.y));
    if (longer == 0)
        return {};
    // A direction of (300, 400) with length 50 counts as near a diagonal, since 400 < 600: the
    // longer part becomes 35 and the pull is (26, 35), about 44 long.
    const int64_t reach = longer < 2 * shorter ? int64_t{length} * 7 / 10 : length;
    return (direction * static_cast<double>(reach) / longer).truncated();
}

RealVector unit(RealVector vector)
{
    const double length = vector.length();
    return length > 0 ? vector / length : vector;
}

Leg leg_on_paper(Point from, Point to, int bulge, const PlotTransform& transform)
{
    Leg leg{transform.point(from), transform.point(to)};
    if (const auto circle = geo_arc_centre(from, to, bulge)) {
        leg.bend = bulge > 0 ? 1 : -1;
        leg.centre = transform.point(circle->centre);
        leg.sweep = geo_arc_sweep(from, to, circle->centre, bulge);
    }
    return leg;
}

bool mitre_reaches_too_far(const Leg& in, const Leg& out, int width)
{
    if (in.is_arc() || out.is_arc())
        return false;
    // At width 20 a turn of 90 degrees reaches tan 45 * 10 = 10, so a straight leg of 10 or less
    // cuts the run.
    const double half_turn = std::abs(turn_between(in, out)) / 2.0;
    return half_turn >= sharpest_half_turn ||
           std::tan(half_turn * radians_per_degree) * width / 2 >= std::min(in.chord(), out.chord());
}

} // namespace

Item without_repeated_points(const Item& track)
{
    Item result{track.header()};
    for (int i = 0; i < track.point_count(); ++i) {
        // Of equal neighbours the last one stays, because its bulge belongs to the segment that
        // really leads on.
        if (i + 1 == track.point_count() || track.points[i] != track.points[i + 1])
            result.append_point(track.points[i], track.bulge(i));
    }
    return result;
}

// The track must have at least two points.
void trim_track_end(Item& track, TrackEnd end, int length)
{
    const bool first = end == TrackEnd::first;
    const int segment = first ? 0 : track.point_count() - 2;
    Point& tip = track.points[first ? segment : segment + 1];
    const Point neighbour = track.points[first ? segment + 1 : segment];
    const RealVector chord = RealVector::between(tip, neighbour);
    const int bulge = track.bulge(segment);

    // Seen from the last point the arc runs the other way, hence the negated bulge.
    const auto circle = geo_arc_centre(tip, neighbour, first ? bulge : -bulge);
    if (!circle || circle->radius == 0) {
        tip += straight_pull(chord, length);
        return;
    }
    const RealVector tangent = unit(RealVector::between(tip, circle->centre)).left();
    tip += (tangent * (circle->radius > 0 ? length : -length)).truncated();
    // The bulge shrinks with the pull but stops at 0, so that the arc never flips over: length 20,
    // chord 400 and radius 500 take off 4, and a bulge of 3 becomes 0.
    const int flattening = truncate_to_thou(length * chord.length() / (4.0 * std::abs(circle->radius)));
    track.set_bulge(segment, bulge > 0 ? std::max(bulge - flattening, 0) : std::min(bulge + flattening, 0));
}

RealVector Leg::normal_at(Point end) const
{
    return is_arc() ? unit(RealVector::between(end, centre)) * bend
                    : unit(RealVector::between(to, from)).left();
}

int turn_between(const Leg& in, const Leg& out)
{
    const RealVector before = in.normal_at(in.to);
    const RealVector after = out.normal_at(out.from);
    return static_cast<int>(
        std::lround(std::atan2(after.cross(before), after.dot(before)) / radians_per_degree));
}

std::vector<Run> track_runs(const Item& track, const PlotTransform& transform, int width)
{
    std::vector<Run> runs;
    for (int i = 0; i + 1 < track.point_count(); ++i) {
        const Leg leg = leg_on_paper(track.points[i], track.points[i + 1], track.bulge(i), transform);
        // Distinct points can meet on the paper; skipping such a leg lets corners be judged
        // between legs that have a direction.
        if (leg.from == leg.to)
            continue;
        if (runs.empty() || mitre_reaches_too_far(runs.back().back(), leg, width))
            runs.emplace_back();
        runs.back().push_back(leg);
    }
    return runs;
}

} // namespace tessel::penplot
