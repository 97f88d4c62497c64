/*
 * Draws a track either as one stroke along its centre line or as closed outlines, which step
 * inwards when the track is to be filled. plot_track_passes gets the track's runs on paper and
 * picks the way for each. For an outline, SidePass follows the right-hand side of the run and then
 * that of the reversed run, which brings the pen back to the start. Corners are mitred, rounded or
 * cut across, depending on the turn, the track shape and whether an arc is involved.
 */
#include "outputs/penplot/track_passes.h"

#include "geometry/arc.h"
#include "outputs/penplot/offset_curves.h"

#include <numbers>

namespace tessel::penplot {
namespace {

/// Beyond these turns, in degrees, a mitre strays too far from the track's true edge.
constexpr int sharpest_mitre = 120;
constexpr int sharpest_mitre_at_arc = 60;

// Turns round both the order of the legs and each leg itself, so that one leg's end is still the
// next one's start.
Run reversed(const Run& run)
{
    Run back;
    for (auto leg = run.rbegin(); leg != run.rend(); ++leg)
        back.push_back(leg->reversed());
    return back;
}

/// Draws the right-hand side of runs; the other side is that of the reversed run.
class SidePass {
public:
    SidePass(Plotter& plotter, int offset, PenTrackShape shape)
        : plotter_(plotter), offset_(offset), shape_(shape)
    {
    }

    // The run must have a leg. The pen is already down, so the first move draws across the end of
    // the track.
    void follow(const Run& run)
    {
        move(beside(run.front(), run.front().from));
        for (size_t i = 1; i < run.size(); ++i)
            go_round_corner(run[i - 1], run[i]);
        go_along(run.back(), beside(run.back(), run.back().to));
    }

private:
    Point beside(const Leg& leg, Point end) const { return end + (leg.normal_at(end) * offset_).rounded(); }

    Point mitre_point(const Leg& in, const Leg& out) const
    {
        const RealVector before = in.normal_at(in.to);
        const RealVector after = out.normal_at(out.from);
        // Lies on the bisector, offset / cos(turn / 2) from the corner: 1.41 times the offset at
        // 90 degrees, twice at 120.
        return in.to + ((before + after) * offset_ / (1 + before.dot(after))).rounded();
    }

    /// A turn to the left, which is negative, has this side on its outside.
    void go_round_corner(const Leg& in, const Leg& out)
    {
        const int turn = turn_between(in, out);
        const bool at_arc = in.is_arc() || out.is_arc();
        const int sharpest = at_arc ? sharpest_mitre_at_arc : sharpest_mitre;
        // With parallel shape and straight legs, a left turn of 90 degrees gets a mitre and one of
        // 130 is cut across. Rounded shape puts an arc on every left turn.
        if (turn < -sharpest || (turn < 0 && shape_ == PenTrackShape::rounded))
            join(in, out, shape_ == PenTrackShape::rounded ? turn : 0);
        else if (!at_arc || turn <= sharpest)
            go_along(in, mitre_point(in, out));
        else if (const auto crossing = offset_curves_crossing(in, out, offset_))
            go_along(in, *crossing);
        else
            join(in, out, 0);
    }

    void join(const Leg& in, const Leg& out, int rounding_degrees)
    {
        // Ends the first side square to its leg. The move below then cuts across the corner, or
        // after an arc only closes what rounding left open.
        go_along(in, beside(in, in.to));
        if (rounding_degrees != 0)
            plotter_.arc(in.to, rounding_degrees);
        move(beside(out, out.from));
    }

    void go_along(const Leg& leg, Point to)
    {
        if (leg.is_arc()) {
            // Measured from where the pen really is, because the corner before may have moved the
            // start of this side.
            const double sweep = geo_arc_sweep(position_, to, leg.centre, leg.bend);
            // Inside a corner the side of a short arc can end before it starts, which is no reason to go all
            // the way round.
            if (std::abs(sweep) < std::abs(leg.sweep) + std::numbers::pi)
                plotter_.arc(leg.centre, geo_whole_degrees(sweep));
        }
        // Draws a straight leg; after an arc, which turns by whole degrees, it closes the small
        // gap to the exact end.
        move(to);
    }

    void move(Point to)
    {
        plotter_.move(to);
        position_ = to;
    }

    Plotter& plotter_;
    int offset_;
    PenTrackShape shape_;
    Point position_;
};

void plot_centre_line(Plotter& plotter, const Run& run)
{
    plotter.move(run.front().from);
    plotter.pen_down();
    for (const Leg& leg : run) {
        if (leg.is_arc())
            plotter.arc(leg.centre, geo_whole_degrees(leg.sweep));
        plotter.move(leg.to);
    }
    plotter.pen_up();
}

void plot_wide_run(Plotter& plotter, const Run& run, const TrackStyle& style)
{
    const bool filled = style.type == PenTrackType::filled;
    const Run back = reversed(run);
    // Puts the pen's outer edge on the track's edge: width 42 with a pen of 10 gives 16.
    int offset = (style.width - plotter.pen_width()) / 2;
    plotter.move(run.front().from);
    plotter.pen_down();
    do {
        SidePass side{plotter, offset, style.shape};
        side.follow(run);
        side.follow(back);
        offset -= plotter.pass_step();
    } while (filled && offset > 0);
    plotter.move(run.front().from);
    plotter.pen_up();

    // With offsets 16 and 8 the next is 0, and the strip between the two innermost lines is still
    // bare, so a centre line is added. Starting from 20, the passes at 12 and 4 already meet, and
    // the offset ends at -4, which is not below half a step of 8.
    const bool gap_in_middle = -offset < plotter.pass_step() / 2;
    if (filled && gap_in_middle)
        plot_centre_line(plotter, run);
}

} // namespace

void plot_track_passes(Plotter& plotter, const Item& track, const TrackStyle& style)
{
    const std::vector<Run> runs = track_runs(track, plotter.transform(), style.width);
    // A track without runs still leaves a mark.
    if (runs.empty())
        plotter.dot(plotter.transform().point(track.position()));
    for (const Run& run : runs) {
        // A track no wider than the pen is covered by a single stroke, and an outline would have a
        // negative offset.
        if (style.type != PenTrackType::no_width && style.width > plotter.pen_width())
            plot_wide_run(plotter, run, style);
        else
            plot_centre_line(plotter, run);
    }
}

} // namespace tessel::penplot
