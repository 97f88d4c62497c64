/*
 * Plots one board: the entry function builds a BoardPlotter, which sends select, move, draw and
 * flash operations to one emitter and then takes the finished text from it. Targets come first,
 * then the profile and keep-outs, then the admitted items, with line work ahead of pads and text.
 * An aperture is selected before anything is stroked or flashed with it, because the emitter
 * carries the current aperture and position from call to call. Shapes are worked out in board
 * coordinates, and only the private move, draw and flash turn them into film positions.
 */
#include "outputs/photoplot/gerber_writer.h"

#include "database/plane_sizes.h"
#include "geometry/arc.h"
#include "geometry/vector_font.h"
#include "outputs/photoplot/gerber_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessel {
namespace {

constexpr int full_turn = 360;
constexpr int degrees_per_chord = 6;

double in_radians(int degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Brings atan2's range of half a turn either way to 0 and up: a vector pointing straight down
// gives -90 and so 270.
int direction_in_degrees(Point vector)
{
    const int degrees = geo_whole_degrees(std::atan2(vector.y, vector.x));
    return degrees < 0 ? degrees + full_turn : degrees;
}

bool is_line_work(ItemKind kind)
{
    return is_track(kind) || is_fill(kind) || kind == ItemKind::circle;
}

// Keeps references to the design, plot and apertures, so all three must outlive it. The frame and
// plane sizes are worked out once, on construction, and would not follow a later change to the
// design.
class BoardPlotter {
public:
    BoardPlotter(const Design& design, const Photoplot& plot, const ApertureAssignment& apertures)
        : design_(design), plot_(plot), settings_(plot.settings), apertures_(apertures),
          plane_sizes_(geo_plane_sizes(design.parameters.sizes, design.parameters.heat_reliefs)),
          frame_(photo_target_frame(design, plot.settings)),
          emitter_(plot.settings.gerber_format, plot.output_metric)
    {
    }

    std::string plot_board()
    {
        if (settings_.plot_targets)
            plot_targets();
        if (settings_.plot_profile)
            plot_profile(profile_outline_index);
        if (settings_.plot_keepouts)
            plot_profile(profile_keepout_index);

        std::vector<const Item*> items = photo_admitted_items(design_, plot_);
        // A stable partition keeps the layer order within each half, which a plain partition would
        // not promise.
        std::stable_partition(items.begin(), items.end(),
                              [](const Item* item) { return is_line_work(item->kind); });
        for (const Item* item : items) {
            if (!stays_under_mask(*item))
                plot_item(*item);
        }
        return emitter_.finish();
    }

private:
    // In a solder mask, an item of the via size is left out unless vias are asked for and it is a
    // round pad; another kind of that size is left out even then.
    bool stays_under_mask(const Item& item) const
    {
        const bool opened_via = settings_.plot_vias && item.kind == ItemKind::round_pad;
        return plot_.is_solder_mask() && item.size_index == via_size_index && !opened_via;
    }

    void plot_targets()
    {
        emitter_.select(settings_.target_dcode);
        for (const Point target : photo_targets(frame_))
            flash(target);
    }

    void plot_profile(int usage)
    {
        emitter_.select(settings_.profile_dcode);
        for (const Item& item : design_.profile) {
            if (item.size_index != usage)
                continue;
            if (is_track(item.kind) && item.point_count() > 1)
                stroke_track(item);
            else if (item.kind == ItemKind::circle)
                stroke_circle(item);
        }
    }

    void plot_item(const Item& item)
    {
        // Text selects its aperture itself, stroke by stroke, so a text with nothing to draw
        // selects none.
        if (item.kind == ItemKind::text)
            return plot_text(item);
        // A line needs two points, and stroke_track takes the first without looking, so line work
        // with fewer must stop here.
        if (is_line_work(item.kind) && item.point_count() < 2)
            return;

        emitter_.select(apertures_.dcode_of(item));
        if (is_track(item.kind))
            stroke_track(item);
        else if (item.kind == ItemKind::circle)
            stroke_circle(item);
        else if (is_fill(item.kind))
            stroke_fill(item);
        else
            plot_pads(item);
    }

    void plot_pads(const Item& item)
    {
        for (const Point at : item.points) {
            if (is_finger_pad(item.kind))
                plot_finger(item, at);
            else if (item.kind == ItemKind::heat_relief)
                plot_heat_relief(item, at);
            else
                flash(at);
        }
    }

    void plot_finger(const Item& item, Point at)
    {
        const Sizes& sizes = design_.parameters.sizes[item.size_index];
        // Relies on the order of ItemKind: among the finger pads, those up to
        // round_finger_vertical are the round ones.
        const bool round = item.kind <= ItemKind::round_finger_vertical;
        // Half of length less width, since the aperture itself covers half a width beyond each
        // end: a finger 60 long and 20 wide gives (60 - 20) >> 1 = 20, a stroke from -20 to 20
        // that a 20-wide aperture fills out to 60.
        const int32_t reach = (round ? sizes.round_finger_length - sizes.round_finger_width
                                     : sizes.square_finger_length - sizes.square_finger_width) >>
                              1;
        const bool horizontal =
            item.kind == ItemKind::round_finger_horizontal || item.kind == ItemKind::square_finger_horizontal;
        const Point half = horizontal ? Point{reach, 0} : Point{0, reach};
        // A stroke of no length would be left out, and the pad with it.
        if (reach == 0)
            flash(at);
        else
            stroke(at - half, at + half);
    }

    /// Four bars around the hole; the gaps at their corners are the copper that joins it to the plane.
    void plot_heat_relief(const Item& item, Point at)
    {
        const PlaneSize& size = plane_sizes_[item.size_index];
        const auto aperture =
            std::ranges::find(settings_.round_apertures, apertures_.dcode_of(item), &Aperture::dcode);
        const int32_t offset = size.relief_offset;
        // The stroke stops half an aperture short of the extent, as the aperture covers the rest:
        // a half extent of 50 with an aperture of 10 gives 50 - 5 = 45.
        const int32_t reach = size.relief_half_extent - (aperture->size >> 1);
        for (const int32_t side : {offset, -offset})
            stroke(at + Point{side, reach}, at + Point{side, -reach});
        for (const int32_t side : {offset, -offset})
            stroke(at + Point{reach, side}, at + Point{-reach, side});
    }

    void plot_text(const Item& item)
    {
        for (const FontStroke& line :
             font_text_strokes(item.text, item.position(), item.height, item.rotation)) {
            if (line.size() < 2)
                continue;
            // The D-code is looked up for the text item, since the track made below is only a
            // temporary and not an item of the design.
            emitter_.select(apertures_.dcode_of(item));
            stroke_track(make_track(item.size_index, line));
        }
    }

    void stroke_track(const Item& item)
    {
        move(item.points.front());
        for (int end = 1; end < item.point_count(); ++end) {
            const Point from = item.points[end - 1];
            const Point to = item.points[end];
            const int32_t bulge = item.kind == ItemKind::arc_track ? item.bulge(end - 1) : 0;
            // With a centre, the arc is approximated by chords first; without one, only the
            // straight draw below remains.
            if (const auto circle = geo_arc_centre(from, to, bulge)) {
                draw_chords(circle->centre, std::abs(circle->radius),
                            direction_in_degrees(from - circle->centre),
                            geo_whole_degrees(geo_arc_sweep(from, to, circle->centre, bulge)));
            }
            // The chords go by whole degrees and cut coordinates to integers, so it is this draw
            // that brings the line exactly to the segment's end, where the next one starts.
            draw(to);
        }
    }

    void stroke_circle(const Item& item)
    {
        const Point start = item.centre() + Point{item.radius(), 0};
        move(start);
        draw_chords(item.centre(), item.radius(), 0, full_turn);
        draw(start);
    }

    void stroke_fill(const Item& item)
    {
        for (int line = 0; line < item.line_count(); ++line)
            stroke(item.line(line).a, item.line(line).b);
    }

    /// Angles are in degrees; a positive sweep runs clockwise.
    void draw_chords(Point centre, int32_t radius, int start, int sweep)
    {
        // Rounds up, so that no chord spans more than 6 degrees: a sweep of 7 gives 6 / 6 + 1 = 2
        // chords, a full turn 359 / 6 + 1 = 60. A sweep of 0 gives 1, since -1 / 6 is 0, and so
        // the division below never has a zero divisor.
        const int chords = (std::abs(sweep) - 1) / degrees_per_chord + 1;
        const double step = -in_radians(sweep) / chords;
        double angle = in_radians(start);
        for (int chord = 0; chord < chords; ++chord) {
            angle += step;
            draw({static_cast<int32_t>(centre.x + radius * std::cos(angle)),
                  static_cast<int32_t>(centre.y + radius * std::sin(angle))});
        }
    }

    void stroke(Point from, Point to)
    {
        move(from);
        draw(to);
    }

    void move(Point to) { emitter_.move(on_film(to)); }
    void draw(Point to) { emitter_.draw(on_film(to)); }
    void flash(Point at) { emitter_.flash(on_film(at)); }

    // Mirroring reflects x within the frame, so the frame itself keeps its place: with low.x =
    // -1000, high.x = 5000 and no shift, a point at x = 0 lands at 1000, or mirrored at 4000 +
    // 1000 = 5000.
    Point on_film(Point point) const
    {
        if (settings_.mirrored)
            point.x = frame_.high.x + frame_.low.x - point.x;
        return point - frame_.low + settings_.plot_shift;
    }

    const Design& design_;
    const Photoplot& plot_;
    const PhotoplotSettings& settings_;
    const ApertureAssignment& apertures_;
    PlaneSizes plane_sizes_;
    Box frame_;
    GerberEmitter emitter_;
};

} // namespace

std::string photo_plot_board(const Design& design, const Photoplot& plot, const ApertureAssignment& apertures)
{
    return BoardPlotter{design, plot, apertures}.plot_board();
}

} // namespace tessel
