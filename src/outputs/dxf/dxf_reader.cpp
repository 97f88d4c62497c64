/*
 * Reads the text two lines at a time, a group code and its value, and gathers the values of the
 * current entity in one Feature. Code 0 names a new entity; begin_entity then turns the finished
 * Feature into an item with item_of and starts an empty one. The vertices of a polyline share one
 * Feature until SEQEND. ENDSEC is among the names so that the last shape of a section is closed
 * too. The first problem ends the loop, and the items made before it are kept.
 */
#include "outputs/dxf/dxf_reader.h"

#include "database/files/item_codec.h"
#include "geometry/vector.h"
#include "outputs/dxf/group_codes.h"
#include "platform/real_number.h"
#include "platform/text.h"

#include <numbers>
#include <utility>

namespace tessel {
namespace {

namespace group = dxf::group;

constexpr const char* invalid_group = "Invalid Group Code: Conversion truncated";
constexpr int most_points = 255;

// begin_entity casts an index in entity_names to this type, so both lists must keep the same
// order.
enum class Entity { end_of_section, line, circle, arc, polyline, vertex, end_of_sequence, trace, solid };
constexpr std::array<std::string_view, 9> entity_names{"ENDSEC", "LINE",   "CIRCLE", "ARC",  "POLYLINE",
                                                       "VERTEX", "SEQEND", "TRACE",  "SOLID"};

// The header of a polyline can carry a point that is no vertex, so its coordinates are passed
// over.
constexpr bool has_points(Entity entity)
{
    return entity != Entity::end_of_section && entity != Entity::polyline &&
           entity != Entity::end_of_sequence;
}

/// What has been read of one entity, or of all the vertices of a polyline. Lengths are in thou.
struct Feature {
    Item path{{.kind = ItemKind::arc_track}}; // Its points, and the heights of the arcs between them.
    double pending_bulge = 0;                 // Clockwise, for the segment that the next point ends.
    double radius = 0;
    double start_degrees = 0;
    double end_degrees = 0;
    bool closed = false;

    void add_point(Point point)
    {
        // A bulge comes with the vertex that starts its segment, but the chord is known only when
        // the next point arrives. The height is the bulge times half the chord: a pending bulge of
        // -1 over a chord of 100 gives -50, a half circle. It is set before the point is appended,
        // while the last index is still that of the segment's start.
        if (pending_bulge != 0 && !path.points.empty()) {
            const double chord = RealVector::between(path.points.back(), point).length();
            const double height = chord == 0 ? 0 : pending_bulge * chord / 2;
            path.set_bulge(path.point_count() - 1, truncate_to_thou(height));
            pending_bulge = 0;
        }
        path.points.push_back(point);
    }
};

Item circle_item(const Feature& circle)
{
    return make_circle(profile_outline_index, circle.path.position(), truncate_to_thou(circle.radius));
}

Item arc_item(const Feature& arc)
{
    const auto on_rim = [&](double degrees) {
        const double angle = degrees * (std::numbers::pi / 180);
        return RealVector{arc.path.position()} + RealVector{std::cos(angle), std::sin(angle)} * arc.radius;
    };
    const RealVector from = on_rim(arc.start_degrees);
    const RealVector to = on_rim(arc.end_degrees);
    const double half_chord = (to - from).length() / 2;
    // Rounding can make the difference slightly negative for a half circle, and the root of that
    // would be NaN.
    const double centre_to_chord = std::sqrt(std::abs(arc.radius * arc.radius - half_chord * half_chord));
    // The sweep is brought into the range from 0 up to 360: from 350 to 10 degrees, -340 becomes
    // 20.
    const double sweep = std::fmod(std::fmod(arc.end_degrees - arc.start_degrees, 360) + 360, 360);
    // A whole turn has no chord to stand on.
    if (sweep == 0 && arc.start_degrees != arc.end_degrees)
        return circle_item(arc);
    // Arcs run anticlockwise, which is a negative height here. With a radius of 100, a quarter
    // turn has its centre 70.7 from the chord and a height of -29.3; three quarters reach round
    // the centre and give -170.7.
    const double height = (sweep < 180 ? centre_to_chord : -centre_to_chord) - arc.radius;
    return make_arc_track(profile_outline_index, {from.truncated(), to.truncated()},
                          {truncate_to_thou(height), 0});
}

Item polyline_item(Feature polyline)
{
    // Closing repeats the first point, and add_point then uses up the bulge left by the last
    // vertex.
    if (polyline.closed)
        polyline.add_point(polyline.path.position());
    const Item& path = polyline.path;
    if (std::ranges::any_of(path.bulges, std::identity{}))
        return make_arc_track(profile_outline_index, path.points, path.bulges);
    return make_track(profile_outline_index, path.points);
}

/// The corners come in a zigzag, and a triangle repeats or omits its last.
Item solid_item(const std::vector<Point>& corners)
{
    // Corners 0, 1, 2, 3 are walked as 0, 1, 3, 2 and back to 0. In a triangle corner 2 equals the
    // last and is not added again.
    std::vector<Point> around{corners[0], corners[1], corners.back()};
    if (corners[2] != corners.back())
        around.push_back(corners[2]);
    around.push_back(corners[0]);
    return make_track(profile_outline_index, around);
}

/// Nothing for an entity that is no shape, or lacks points.
std::optional<Item> item_of(Entity entity, const Feature& feature)
{
    const std::vector<Point>& points = feature.path.points;
    if (entity == Entity::line && points.size() >= 2)
        return make_track(profile_outline_index, {points[0], points[1]});
    if (entity == Entity::circle && !points.empty())
        return circle_item(feature);
    if (entity == Entity::arc && !points.empty())
        return arc_item(feature);
    if (entity == Entity::end_of_sequence && points.size() >= 2)
        return polyline_item(feature);
    if ((entity == Entity::trace || entity == Entity::solid) && points.size() >= 3)
        return solid_item(points);
    return std::nullopt;
}

class ProfileReader {
public:
    ProfileReader(DxfUnits units, Point shift) : units_per_thou_(dxf_units_per_thou(units)), shift_(shift) {}

    DxfProfile read(std::string_view text)
    {
        const auto lines = split_lines(text);
        for (size_t line = 0; line < lines.size() && profile_.problem.empty(); line += 2) {
            const auto code = parse_int(lines[line]);
            const std::string_view value = line + 1 < lines.size() ? trimmed(lines[line + 1]) : "";
            if (!code)
                profile_.problem = invalid_group;
            else if (code == group::entity && value == "EOF")
                break;
            else if (code == group::entity)
                begin_entity(value);
            else if (recognised_)
                take_value(*code, value);
            previous_code_ = code.value_or(0);
        }
        return std::move(profile_);
    }

private:
    void begin_entity(std::string_view name)
    {
        const auto found = std::ranges::find(entity_names, name);
        recognised_ = found != entity_names.end();
        // The values of an unknown entity are ignored, and the known one before it stays open
        // until the next known name.
        if (!recognised_)
            return;
        const Entity ended = std::exchange(entity_, static_cast<Entity>(found - entity_names.begin()));
        const bool in_polyline = ended == Entity::polyline || ended == Entity::vertex;
        if (in_polyline && entity_ == Entity::vertex)
            return;
        // A finished polyline goes to item_of as end_of_sequence. One that is broken off by
        // another entity goes as polyline or vertex and gives nothing.
        const bool polyline_complete = ended == Entity::vertex && entity_ == Entity::end_of_sequence;
        auto item = item_of(polyline_complete ? entity_ : ended, feature_);
        if (item && !item_fits_file(*item))
            profile_.problem = "Feature out of range: Conversion truncated";
        else if (item)
            profile_.items.push_back(std::move(*item));
        feature_ = {};
    }

    void take_value(int code, std::string_view text)
    {
        const auto is_x = [](int some_code) {
            return some_code >= group::first_x && some_code <= group::last_x;
        };
        if (is_x(code) && has_points(entity_))
            x_ = coordinate(text) + shift_.x;
        else if (code > group::last_x && is_x(code - group::x_to_y) && has_points(entity_))
            take_y(code, coordinate(text) + shift_.y);
        else if (code == group::size)
            feature_.radius = std::abs(real(text)) / units_per_thou_ + 0.5;
        else if (code == group::bulge && entity_ == Entity::vertex)
            feature_.pending_bulge = -real(text);
        else if (code == group::start_angle)
            feature_.start_degrees = real(text);
        else if (code == group::end_angle)
            feature_.end_degrees = real(text);
        else if (code == group::flags && entity_ == Entity::polyline)
            feature_.closed = (leading_int(text) & 1) != 0;
    }

    void take_y(int code, int32_t y)
    {
        // The Y must come straight after its X, or x_ could belong to another point.
        if (previous_code_ != code - group::x_to_y)
            profile_.problem = invalid_group;
        else if (feature_.path.point_count() == most_points)
            profile_.problem = "Feature found with > 256 nodes. Detail lost";
        else
            feature_.add_point({x_, y});
    }

    // Half a thou is added before the truncation, so 2.53 mm, which is 99.6 thou, becomes 100.
    int32_t coordinate(std::string_view text) { return truncate_to_thou(real(text) / units_per_thou_ + 0.5); }

    double real(std::string_view text)
    {
        constexpr double beyond_any_drawing = 1e12;
        const auto value = parse_real(text);
        // The comparison is false for NaN too, so that ends the reading like text that is no
        // number. The 0 returned then reaches no item, since the loop stops before the Feature is
        // used.
        if (value && std::abs(*value) < beyond_any_drawing)
            return *value;
        profile_.problem = invalid_group;
        return 0;
    }

    double units_per_thou_;
    Point shift_;
    DxfProfile profile_;
    Feature feature_;
    Entity entity_ = Entity::end_of_section; // The last that was recognised.
    bool recognised_ = false;                // Whether the values that are coming are its own.
    int previous_code_ = 0;
    int32_t x_ = 0;
};

} // namespace

DxfProfile dxf_read_profile(std::string_view text, DxfUnits units, Point shift)
{
    return ProfileReader{units, shift}.read(text);
}

} // namespace tessel
