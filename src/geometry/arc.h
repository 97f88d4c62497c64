// Arcs given by two end points and a bulge: the signed height of the arc over the middle of its chord.
// A positive bulge lies to the left of the direction from `from` to `to`, so that the arc runs clockwise;
// 0 is a straight segment.
#pragma once

#include "geometry/point.h"

#include <optional>
#include <vector>

namespace tessel {

struct ArcCircle {
    Point centre;
    int radius = 0; ///< Signed like the bulge.
};

/// The circle that the arc lies on; none when the segment is straight or its ends coincide.
std::optional<ArcCircle> geo_arc_centre(Point from, Point to, int bulge);

/// The angle in radians through which the arc turns about `centre`: positive (clockwise) for a positive
/// bulge. Only the sign of `bulge` matters.
double geo_arc_sweep(Point from, Point to, Point centre, int bulge);

/// An angle in radians as the whole degrees that plotters take, truncated towards zero.
int geo_whole_degrees(double radians);

/// The direction of a vector in radians, anticlockwise from the x axis, in [0, 2 pi).
double geo_angle(double dx, double dy);

/// Points at equal angles along the arc, about `step` apart, from exactly `from` to exactly `to`.
/// Empty when the segment is straight or its ends coincide.
std::vector<Point> geo_arc_to_points(Point from, Point to, int bulge, int step);

/// The arc as a chain of 2 to 33 points from `from` to `to`, made by halving it until the pieces are flat.
std::vector<Point> geo_arc_subdivide(Point from, Point to, int bulge);

/// The top of the arc: the middle of the chord, moved sideways by the bulge.
Point geo_arc_midpoint(Point from, Point to, int bulge);

/// The bulge that makes a quarter circle on the chord, on the side where `towards` lies (on the line: left).
int geo_quarter_bulge(Point from, Point to, Point towards);

/// The signed distance of `point` from the chord, as a bulge. Under about a twentieth of the chord it is 0,
/// so that a click near the chord asks for a straight segment.
int geo_chord_offset(Point from, Point to, Point point);

} // namespace tessel
