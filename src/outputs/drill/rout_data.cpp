/*
 * Collects the rout items of the profile into one list of points and writes it as a cutting
 * program. Arcs and circles become short straight sides on the way in. The collector makes sure
 * that the path returns to its start; the emitter then measures how far it turns, sets its
 * direction and formats the stops. The emitter relies on the collector's result, as it needs at
 * least two points.
 */
#include "outputs/drill/rout_data.h"

#include "geometry/arc.h"
#include "outputs/drill/drill_data.h"
#include "platform/text.h"

#include <cmath>
#include <numbers>

namespace tessel {
namespace {

constexpr int arc_step = 100;
// Slack in radians for rounding. Paths that end where they start turn by whole multiples of about
// 6.28, so this can't mistake no turn or two turns for one.
constexpr double turning_tolerance = 0.05;

class RoutPolygon {
public:
    void add(const Item& item)
    {
        if (is_track(item.kind)) {
            for (int point = 0; point < item.point_count(); ++point) {
                // The arc's own points go in before its end point, which is added next; the bulge
                // belongs to the side that starts at the previous point.
                if (point > 0 && item.kind == ItemKind::arc_track)
                    add_arc(item.points[point - 1], item.points[point], item.bulge(point - 1));
                add(item.points[point]);
            }
        } else if (item.kind == ItemKind::circle) {
            // Two half circles, from the leftmost point to the rightmost and back, bring the path
            // to its start. A centre of (500, 500) with radius 200 goes from (300, 500) to (700,
            // 500) and back.
            const Point reach{item.radius(), 0};
            add_arc(item.centre() - reach, item.centre() + reach, item.radius());
            add_arc(item.centre() + reach, item.centre() - reach, item.radius());
        }
    }

    /// Closed as soon as the path comes back to its start; the rest of the item that brought it
    /// there is still cut, so a path that runs on past its start is taken as drawn.
    bool is_closed() const { return met_start_; }
    const std::vector<Point>& points() const { return points_; }

private:
    void add_arc(Point from, Point to, int32_t bulge)
    {
        for (const Point point : geo_arc_to_points(from, to, bulge, arc_step))
            add(point);
    }

    void add(Point point)
    {
        // A repeated point would make a side of no length, which hides the turn at that corner
        // from total_turning. Right after the first point it would also pass for a return to the
        // start.
        if (!points_.empty() && point == points_.back())
            return;
        met_start_ = met_start_ || (!points_.empty() && point == points_.front());
        points_.push_back(point);
    }

    std::vector<Point> points_;
    bool met_start_ = false;
};

/// In radians, anticlockwise.
double total_turning(const std::vector<Point>& polygon)
{
    const size_t sides = polygon.size() - 1;
    // The index wraps, so the last side is followed by the first and the corner at the start
    // counts too. An anticlockwise square has five points and four sides, and its four quarter
    // turns add up to two pi.
    const auto side = [&](size_t index) { return polygon[index % sides + 1] - polygon[index % sides]; };
    double total = 0;
    for (size_t index = 0; index < sides; ++index) {
        const Point in = side(index);
        const Point out = side(index + 1);
        // The cross and dot products give the signed turn between two sides. They are taken in 64
        // bits because products of coordinates can exceed 32: 50000 times 50000 already does.
        total += std::atan2(int64_t{in.x} * out.y - int64_t{in.y} * out.x,
                            int64_t{in.x} * out.x + int64_t{in.y} * out.y);
    }
    return total;
}

std::string excellon_cut(const std::vector<std::string>& stops)
{
    std::string text = "%\nT01\nG00" + stops.front() + "\nF012\nG42\nM15\n";
    for (const std::string& stop : std::span{stops}.subspan(1))
        text += "G01" + stop + "\n";
    return text + "M16\nM30\n";
}

std::string sieb_meyer_cut(const std::vector<std::string>& stops)
{
    // The first two stops have forms of their own, and the last position is repeated to end the
    // cut, so there must be at least two stops.
    std::string text = "%%\n" + stops[0] + "T1T0\n" + stops[1] + "T1G1G42F10\n";
    for (const std::string& stop : std::span{stops}.subspan(2))
        text += stop + "G1\n";
    return text + stops.back() + "T0\n";
}

} // namespace

Result<std::vector<Point>> rout_collect_polygon(const ItemList& profile)
{
    const auto is_rout = [](const Item& item) { return item.size_index == profile_rout_index; };
    auto item = std::ranges::find_if(profile, is_rout);
    if (item == profile.end())
        return Failure{"No router data defined in profile"};

    RoutPolygon polygon;
    // Items are taken in list order, and closure is tested only between items. An item of another
    // size ends the run, so the rout items must stand together.
    for (; item != profile.end() && is_rout(*item) && !polygon.is_closed(); ++item)
        polygon.add(*item);
    if (!polygon.is_closed())
        return Failure{"Router data does not form a closed polygon."};
    // The iterator now stands behind the item that closed the path, so any rout item from here on
    // belongs to something else.
    if (std::any_of(item, profile.end(), is_rout))
        return Failure{"More than one router polygon found."};
    return polygon.points();
}

Result<std::string> rout_emit(std::vector<Point> polygon, const JobParameters& parameters)
{
    const double turning = total_turning(polygon);
    // A figure of eight adds up to zero and a double loop to four pi, so both are refused.
    if (std::abs(std::abs(turning) - 2 * std::numbers::pi) > turning_tolerance)
        return Failure{"Illegal router profile"};
    if (turning < 0)
        std::ranges::reverse(polygon);

    std::vector<std::string> stops;
    for (const Point point : polygon)
        stops.push_back(drill_coordinates(point, parameters.drill_metric));
    return with_crlf(parameters.drill_format == DrillFormat::excellon ? excellon_cut(stops)
                                                                      : sieb_meyer_cut(stops));
}

} // namespace tessel
