/*
 * Turns database items into DXF entities through one EntityWriter for each file. file_of sends
 * pads, tracks, circles and texts to their own methods and passes over other kinds. Pads are drawn
 * as bare outlines or, at width, as closed polylines with a wide line; band works out the line for
 * both. The shape helpers return their vertices anticlockwise around the centre, so a positive
 * bulge curves outwards.
 */
#include "outputs/dxf/dxf_writer.h"

#include "database/item_edit.h"
#include "geometry/orientation.h"
#include "geometry/vector.h"
#include "geometry/vector_font.h"
#include "outputs/dxf/dxf_entities.h"

namespace tessel {
namespace {

using dxf::Ends;
using dxf::Vertex;

// The tangent of a quarter of 180 degrees.
constexpr double half_circle = 1;

std::vector<Vertex> rectangle(Point centre, Point half)
{
    const Point across{half.x, -half.y};
    return {{centre + across}, {centre + half}, {centre - across}, {centre - half}};
}

/// `half` reaches the corners of the straight part.
std::vector<Vertex> obround(Point centre, Point half, bool vertical)
{
    const Point across{half.x, -half.y};
    std::vector<Vertex> corners{{centre - half}, {centre + across}, {centre + half}, {centre - across}};
    // Side 0 is the bottom, 1 the right, 2 the top and 3 the left. A vertical shape has its round
    // ends at 0 and 2, a horizontal one at 1 and 3.
    const size_t first_end = vertical ? 0 : 1;
    corners[first_end].bulge = corners[first_end + 2].bulge = half_circle;
    return corners;
}

std::vector<Vertex> ring(Point centre, int32_t radius)
{
    return {{centre - Point{radius, 0}, half_circle}, {centre + Point{radius, 0}, half_circle}};
}

std::vector<Vertex> track_vertices(const Item& track)
{
    std::vector<Vertex> vertices;
    for (const Point point : track.points)
        vertices.push_back({point});
    for (int index = 0; track.kind == ItemKind::arc_track && index + 1 < track.point_count(); ++index) {
        const double chord = RealVector::between(track.points[index], track.points[index + 1]).length();
        const int32_t height = track.bulge(index);
        // This undoes the reader's sum: a height of -50 on a chord of 100 gives a bulge of 1.
        // Points that coincide have no chord to divide by.
        vertices[index].bulge = chord == 0 || height == 0 ? 0 : -2.0 * height / chord;
    }
    return vertices;
}

int32_t text_length(const Item& text)
{
    const VectorFont* font = font_current();
    if (!font || text.text.empty())
        return 0;
    const FontMetrics& metrics = font->metrics;
    // The last character counts with its width rather than its advance. With an advance of 10 and
    // a width of 8, three characters take 28 units; at a height of 50 and a height_unit of 20 that
    // is 70 thou.
    const int64_t font_units = (std::ssize(text.text) - 1) * metrics.advance + metrics.character_width;
    return static_cast<int32_t>(font_units * text.height / metrics.height_unit);
}

/// At width, a pad is a band from its hole, or from its middle when it has none, to its edge.
class ItemWriter {
public:
    ItemWriter(const SizesTable& sizes, const DxfSettings& settings, bool at_width, bool drilled)
        : out_(dxf_units_per_thou(settings.units)), sizes_(sizes), transfer_vias_(settings.transfer_vias),
          at_width_(at_width), drilled_(drilled)
    {
    }

    std::string file_of(const ItemList& items)
    {
        for (const Item& item : items) {
            if (is_pad(item.kind)) {
                for (const Point at : item.points)
                    write_pad(item.pad_style(), at);
            } else if (is_track(item.kind)) {
                write_track(item);
            } else if (item.kind == ItemKind::circle) {
                write_circle(item.centre(), item.radius(), sizes_[item.size_index].track);
            } else if (item.kind == ItemKind::text) {
                write_text(item);
            }
        }
        return out_.finish();
    }

private:
    /// One side of a pad: how far out the drawn line runs, and how wide it is.
    struct Band {
        int32_t offset;
        double width;
    };

    Band band(int32_t pad_width, const Sizes& sizes) const
    {
        if (!at_width_)
            return {pad_width / 2, 0};
        // A drill wider than the pad is cut to the pad's width, which keeps the line's width from
        // going negative.
        const int32_t hole = drilled_ ? std::min(sizes.drill, pad_width) : 0;
        // A pad of 60 with a hole of 20 gives an offset of 20 and a width of 20, so the line
        // covers 10 to 30 from the middle. Without a hole they are 15 and 30, which covers 0 to
        // 30.
        return {(pad_width + hole) / 4, (pad_width - hole) / 2.0};
    }

    // The via test comes after those for finger and square pads, so the setting has no effect on
    // these.
    void write_pad(PadStyle style, Point at)
    {
        const Sizes& sizes = sizes_[style.size_index];
        if (is_finger_pad(style.kind)) {
            write_finger(style.kind, sizes, at);
        } else if (style.kind == ItemKind::square_pad) {
            const Band side = band(sizes.square_pad, sizes);
            write_outline(rectangle(at, {side.offset, side.offset}), side.width);
        } else if (style.size_index != via_size_index || transfer_vias_) {
            const Band rim = band(sizes.round_pad, sizes);
            write_circle(at, rim.offset, rim.width);
        }
    }

    void write_finger(ItemKind kind, const Sizes& sizes, Point at)
    {
        // This relies on the order of ItemKind, where the round finger pads come before the square
        // ones.
        const bool round = kind <= ItemKind::round_finger_vertical;
        const bool vertical =
            kind == ItemKind::round_finger_vertical || kind == ItemKind::square_finger_vertical;
        const int32_t length = round ? sizes.round_finger_length : sizes.square_finger_length;
        const int32_t width = round ? sizes.round_finger_width : sizes.square_finger_width;
        const Band side = band(width, sizes);
        const auto line_width = static_cast<int32_t>(side.width);
        const auto half = [&](int32_t along) {
            return vertical ? Point{side.offset, along} : Point{along, side.offset};
        };
        if (round) {
            // Half the straight part: 100 by 40 gives 30, and the round ends add 20 to reach half
            // the length. The outline halves each size by itself, to agree with an offset of width
            // / 2.
            const int32_t straight = at_width_ ? (length - width) / 2 : length / 2 - width / 2;
            write_outline(obround(at, half(straight), vertical), line_width);
        } else {
            // The line reaches half its own width beyond its centre, so it is drawn that much
            // short of the end.
            write_outline(rectangle(at, half((length - line_width) / 2)), line_width);
        }
    }

    void write_outline(const std::vector<Vertex>& vertices, double width)
    {
        out_.polyline(vertices, Ends::closed, width == 0 ? std::nullopt : std::optional{width});
    }

    void write_circle(Point centre, int32_t radius, double width)
    {
        // A CIRCLE entity has no line width, so at width the circle becomes a polyline of two half
        // circles.
        if (at_width_)
            out_.polyline(ring(centre, radius), Ends::closed, width);
        else
            out_.circle(centre, radius);
    }

    void write_track(const Item& track)
    {
        if (at_width_)
            out_.polyline(track_vertices(track), Ends::open, sizes_[track.size_index].track);
        else if (track.kind == ItemKind::track && track.point_count() == 2)
            out_.line(track.points[0], track.points[1]);
        else
            out_.polyline(track_vertices(track), Ends::open, std::nullopt);
    }

    void write_text(const Item& text)
    {
        constexpr int backwards = 2;
        constexpr int upside_down = 4;
        const int mirror_flags = orientation_turns(text.rotation) % 2 == 0 ? backwards : upside_down;
        // No angle is written; the direction of the text comes from its two points.
        const Point end = geo_orient_offset(text.position(), {text_length(text), 0}, text.rotation);
        out_.text(text.position(), end, text.height, text.text,
                  orientation_mirrored(text.rotation) ? mirror_flags : 0);
    }

    dxf::EntityWriter out_;
    const SizesTable& sizes_;
    bool transfer_vias_;
    bool at_width_;
    bool drilled_;
};

} // namespace

std::string dxf_layer_text(const Design& design, int layer, const DxfSettings& settings)
{
    ItemWriter writer{design.parameters.sizes, settings, settings.artwork_at_width, layer == drilled_layer};
    return writer.file_of(design.layers[layer]);
}

std::string dxf_profile_text(const Design& design, const DxfSettings& settings)
{
    // A copy, because item_delete_index2 changes the list it is given and the design is const.
    ItemList profile = design.profile;
    item_delete_index2(profile);
    return ItemWriter{design.parameters.sizes, settings, /*at_width=*/false, /*drilled=*/false}.file_of(
        profile);
}

} // namespace tessel
