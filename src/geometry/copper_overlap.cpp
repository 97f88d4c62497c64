/*
 * Computes the gap between two shapes in reals. Each shape becomes a core of one or four edges
 * plus a radius; the gap is the least distance between edges, less both radii. Containment is
 * tested first, because a core deep inside another lies far from its edges though the copper
 * overlaps.
 */
#include "geometry/copper_overlap.h"

#include "geometry/vector.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace tessel {
namespace {

/// Lets edges that lie exactly on each other touch in spite of the error of reals.
constexpr double tolerance = 1e-6;

struct Edge {
    RealVector from;
    RealVector to;

    /// Positive to the left of the edge.
    double side_of(RealVector point) const { return (to - from).cross(point - from); }
    // Strict, so an end exactly on the line does not count; the end distances in `distance_to`
    // then yield the 0 if they touch.
    bool separates(const Edge& other) const { return side_of(other.from) * side_of(other.to) < 0; }

    double distance_to(RealVector point) const
    {
        const RealVector along = to - from;
        const double length_squared = along.dot(along);
        // An edge of no length, such as a spot's, is measured from its single point.
        const double fraction = length_squared == 0 ? 0 : along.dot(point - from) / length_squared;
        return (from + along * std::clamp(fraction, 0.0, 1.0) - point).length();
    }

    double distance_to(const Edge& other) const
    {
        // Each must separate the other's ends, or a crossing of the extended lines would pass for
        // contact.
        if (separates(other) && other.separates(*this))
            return 0;
        return std::min(
            {distance_to(other.from), distance_to(other.to), other.distance_to(from), other.distance_to(to)});
    }
};

/// Copper reaches `radius` around its core: the centre line of a round-ended shape, or a square-ended one's
/// rectangle.
class Core {
public:
    explicit Core(const CopperPrimitive& shape)
    {
        const RealVector a{shape.a};
        const RealVector b{shape.b};
        const double half_width = shape.width / 2.0;
        if (!shape.square_ends) {
            edges_[0] = {a, b};
            radius_ = half_width;
            return;
        }
        // Equal ends give no direction, and dividing by their length would divide by zero.
        const RealVector along = shape.a == shape.b ? RealVector{1, 0} : (b - a) / (b - a).length();
        const RealVector side = along.left() * half_width;
        // Anticlockwise, so the inside is to the left of every edge, as `encloses_part_of` needs.
        edges_ = {Edge{a - side, b - side}, Edge{b - side, b + side}, Edge{b + side, a + side},
                  Edge{a + side, a - side}};
        edge_count_ = edges_.size();
    }

    std::span<const Edge> edges() const { return {edges_.data(), edge_count_}; }
    double radius() const { return radius_; }

    bool encloses_part_of(const Core& other) const
    {
        // One point is enough: a core that is only partly inside crosses an edge, which the edge
        // distances report as 0.
        const RealVector point = other.edges_[0].from;
        return edge_count_ > 1 &&
               std::ranges::all_of(edges_, [&](const Edge& edge) { return edge.side_of(point) > 0; });
    }

private:
    std::array<Edge, 4> edges_;
    std::size_t edge_count_ = 1;
    double radius_ = 0;
};

} // namespace

double geo_copper_gap(const CopperPrimitive& a, const CopperPrimitive& b)
{
    const Core first{a};
    const Core second{b};
    if (first.encloses_part_of(second) || second.encloses_part_of(first))
        return 0;
    double distance = std::numeric_limits<double>::max();
    for (const Edge& edge : first.edges())
        for (const Edge& other : second.edges())
            distance = std::min(distance, edge.distance_to(other));
    const double gap = distance - first.radius() - second.radius();
    return gap <= tolerance ? 0 : gap;
}

} // namespace tessel
