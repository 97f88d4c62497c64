#include "geometry/clearance.h"

#include "geometry/copper_overlap.h"
#include "geometry/distance.h"
#include "geometry/vector.h"

#include <initializer_list>
#include <utility>

namespace tessel {
namespace {

using MaybeBreach = std::optional<ClearanceBreach>;

/// Halving two odd widths makes a gap measure this much wider than it is. No more than that is let pass.
constexpr int rounding_allowance = 1;
constexpr int longest_reach = 1 << 30;

int half(int width)
{
    return width >> 1;
}

bool is_horizontal(const CopperPrimitive& segment)
{
    return segment.a.y == segment.b.y;
}

bool is_axis_parallel(const CopperPrimitive& segment)
{
    return is_horizontal(segment) || segment.a.x == segment.b.x;
}

/// Coordinates turned about a segment's first end until the segment runs along the x axis.
class Frame {
public:
    explicit Frame(const CopperPrimitive& segment)
        : origin_(segment.a), axis_(RealVector::between(segment.a, segment.b))
    {
        axis_ = axis_ / axis_.length();
    }

    Point to(Point point) const
    {
        const RealVector offset = RealVector{point} - origin_;
        return (origin_ + RealVector{axis_.dot(offset), axis_.cross(offset)}).rounded();
    }

    CopperPrimitive to(CopperPrimitive primitive) const
    {
        primitive.a = to(primitive.a);
        primitive.b = to(primitive.b);
        return primitive;
    }

    Point from(Point point) const
    {
        const RealVector offset = RealVector{point} - origin_;
        return (origin_ + axis_ * offset.x + axis_.left() * offset.y).rounded();
    }

    MaybeBreach from(const MaybeBreach& breach) const
    {
        if (!breach)
            return std::nullopt;
        return ClearanceBreach{breach->touching, from(breach->first), from(breach->second)};
    }

private:
    RealVector origin_;
    RealVector axis_;
};

/// The rectangle of an axis-parallel segment, without its round ends.
Box geo_segment_box(const CopperPrimitive& segment)
{
    const Point side = is_horizontal(segment) ? Point{0, half(segment.width)} : Point{half(segment.width), 0};
    return Box::spanning(segment.a - side, segment.b + side);
}

/// Two discs. A point on an edge or a corner is a disc of radius 0.
MaybeBreach geo_clear_round_round(Point a, int radius_a, Point b, int radius_b, int limit)
{
    const int distance = geo_distance(a, b);
    const int gap = distance - radius_a - radius_b;
    if (gap >= limit)
        return std::nullopt;
    if (distance == 0)
        return ClearanceBreach{gap <= 0, a, a};
    const auto towards_b = [&](int length) {
        return (RealVector{a} + RealVector::between(a, b) * length / distance).truncated();
    };
    return ClearanceBreach{gap <= 0, towards_b(radius_a), towards_b(radius_a + gap)};
}

MaybeBreach disc_against_axis_parallel(Point centre, int radius, const CopperPrimitive& segment, int limit)
{
    if (segment.square_ends)
        return geo_clear_round_round(centre, radius, geo_nearest_in_box(geo_segment_box(segment), centre), 0,
                                     limit);
    const Box centre_line = Box::spanning(segment.a, segment.b);
    return geo_clear_round_round(centre, radius, geo_nearest_in_box(centre_line, centre), half(segment.width),
                                 limit);
}

MaybeBreach geo_clear_round_segment(Point centre, int diameter, const CopperPrimitive& segment, int limit)
{
    if (is_axis_parallel(segment))
        return disc_against_axis_parallel(centre, half(diameter), segment, limit);
    const Frame frame{segment};
    return frame.from(disc_against_axis_parallel(frame.to(centre), half(diameter), frame.to(segment), limit));
}

/// The middle of what two ranges share, or of the space between them.
int facing_middle(int low1, int high1, int low2, int high2)
{
    return (std::max(low1, low2) + std::min(high1, high2)) / 2;
}

MaybeBreach box_against_box(const Box& a, const Box& b, int limit)
{
    const int gap =
        std::max({a.low.x - b.high.x, b.low.x - a.high.x, a.low.y - b.high.y, b.low.y - a.high.y});
    if (gap >= limit)
        return std::nullopt;
    const Point middle{facing_middle(a.low.x, a.high.x, b.low.x, b.high.x),
                       facing_middle(a.low.y, a.high.y, b.low.y, b.high.y)};
    return ClearanceBreach{gap <= 0, middle, middle};
}

/// Where the centre line of `diagonal` crosses that of `level`. Nearly parallel lines cross far away, so the
/// point is kept to the stretch where the two bars lie side by side.
Point centre_line_crossing(const CopperPrimitive& level, const CopperPrimitive& diagonal)
{
    const RealVector along = RealVector::between(diagonal.a, diagonal.b);
    int x = truncate_to_thou(diagonal.a.x + along.x * (level.a.y - diagonal.a.y) / along.y);
    for (const CopperPrimitive& bar : {diagonal, level})
        x = std::clamp(x, std::min(bar.a.x, bar.b.x), std::max(bar.a.x, bar.b.x));
    return {x, level.a.y};
}

MaybeBreach level_bar_against_diagonal(const CopperPrimitive& level, const CopperPrimitive& diagonal,
                                       int limit)
{
    const Box box = geo_segment_box(level);
    const Frame frame{diagonal};
    const Box outline = geo_segment_box(frame.to(diagonal));
    auto corners = geo_box_corners(outline);
    for (Point& corner : corners)
        corner = frame.from(corner);
    Approach nearest = line_box_dist(corners[0], corners[1], box);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Approach edge = line_box_dist(corners[i], corners[(i + 1) % corners.size()], box);
        if (edge.distance < nearest.distance)
            nearest = edge;
    }
    // A level bar wholly inside the diagonal one meets none of its edges.
    if (nearest.distance == 0 || outline.contains(frame.to(level.a))) {
        const Point crossing = centre_line_crossing(level, diagonal);
        return ClearanceBreach{true, crossing, crossing};
    }
    if (nearest.distance >= limit)
        return std::nullopt;
    return ClearanceBreach{false, nearest.first, nearest.second};
}

MaybeBreach level_bar_against_bar(const CopperPrimitive& level, const CopperPrimitive& other, int limit)
{
    if (is_axis_parallel(other))
        return box_against_box(geo_segment_box(level), geo_segment_box(other), limit);
    return level_bar_against_diagonal(level, other, limit);
}

/// The two rectangles, without any round ends.
MaybeBreach bar_against_bar(const CopperPrimitive& first, const CopperPrimitive& second, int limit)
{
    if (is_horizontal(second))
        return level_bar_against_bar(second, first, limit);
    if (is_horizontal(first))
        return level_bar_against_bar(first, second, limit);
    const Frame frame{first};
    return frame.from(level_bar_against_bar(frame.to(first), frame.to(second), limit));
}

/// Takes round ends off one at a time, as discs, until two plain rectangles are left. The first piece that
/// touches decides; otherwise the last one that is too near.
MaybeBreach geo_clear_segment_segment(CopperPrimitive first, CopperPrimitive second, int limit)
{
    MaybeBreach found;
    for (const auto& [rounded, other] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
        if (rounded->square_ends)
            continue;
        for (const Point end : {rounded->a, rounded->b}) {
            if (const auto breach = geo_clear_round_segment(end, rounded->width, *other, limit)) {
                if (breach->touching)
                    return breach;
                found = breach;
            }
        }
        rounded->square_ends = true;
    }
    const auto breach = bar_against_bar(first, second, limit);
    return breach ? breach : found;
}

/// In whole thou. A short, wide bar that is turned into a frame can come out several thou askew.
MaybeBreach measure(const CopperPrimitive& a, const CopperPrimitive& b, int limit)
{
    if (a.shape == CopperShape::spot && b.shape == CopperShape::spot)
        return geo_clear_round_round(a.a, half(a.width), b.a, half(b.width), limit);
    if (a.shape == CopperShape::spot)
        return geo_clear_round_segment(a.a, a.width, b, limit);
    if (b.shape == CopperShape::spot)
        return geo_clear_round_segment(b.a, b.width, a, limit);
    return geo_clear_segment_segment(a, b, limit);
}

} // namespace

Box geo_primitive_box(const CopperPrimitive& primitive)
{
    const Box ends = Box::spanning(primitive.a, primitive.b);
    const int across = half(primitive.width) + 1;
    const int along = primitive.square_ends && is_axis_parallel(primitive) ? 0 : across;
    const Point margin = is_horizontal(primitive) ? Point{along, across} : Point{across, along};
    return {ends.low - margin, ends.high + margin};
}

std::optional<ClearanceBreach> geo_clearance(const CopperPrimitive& a, const CopperPrimitive& b, int limit)
{
    if (!geo_primitive_box(a).grown(limit).overlaps(geo_primitive_box(b)))
        return std::nullopt;
    const double true_gap = geo_copper_gap(a, b);
    const bool touching = true_gap == 0;
    MaybeBreach breach = measure(a, b, limit);
    // Where rounding hides a real breach, look further for its nearest points.
    if (touching || true_gap < limit - rounding_allowance)
        for (int reach = std::max(limit, 0) + 1; !breach && reach < longest_reach; reach *= 2)
            breach = measure(a, b, reach);
    if (breach)
        breach->touching = touching;
    return breach;
}

} // namespace tessel
