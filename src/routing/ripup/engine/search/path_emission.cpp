/*
 * Turns the cells that a search has reached into tracks and vias, walking from the target back to
 * the start. `cr_trace_back` collects the points of one layer in a run, and at every layer change
 * hands the run to `cr_emit_run` and adds a via. There the corners are smoothed, the necking of
 * steered runs is spread and repeated points are dropped, in that order, before the run is cut
 * into tracks of one width each.
 */
#include "routing/ripup/engine/search/path_emission.h"

#include "routing/ripup/engine/allocation.h"

#include <utility>

namespace tessel::ripup {
namespace {

struct PathPoint {
    Point at;
    /// Of the segment that leads on from here.
    int32_t width = 0;
};

/// The part of a path on one layer.
struct Run {
    int layer = 0;
    std::vector<PathPoint> points;
    // Set as soon as one point of the run was moved by steering; only then is the necking spread.
    bool steered = false;
};

enum class Slope { horizontal, vertical, diagonal };

Slope rough_slope(Point from, Point to)
{
    const Point apart = span(from, to);
    // A side of at most half the longer one counts as none: 10 by 5 is horizontal, 10 by 6
    // diagonal. Two equal points come out as vertical.
    const int32_t half = std::max(apart.x, apart.y) / 2;
    return apart.x <= half ? Slope::vertical : apart.y <= half ? Slope::horizontal : Slope::diagonal;
}

bool has_exact_slope(Point from, Point to, Slope slope)
{
    const Point apart = span(from, to);
    return slope == Slope::horizontal ? apart.y == 0
           : slope == Slope::vertical ? apart.x == 0
                                      : apart.x == apart.y;
}

/// The end of a 45-degree segment that leaves `from` on the side of `towards` and stops on the row of
/// `level`.
Point diagonal_to_row(Point from, Point towards, Point level)
{
    // From (2, 1) towards the right and to row 5 the rise is 4, which ends at (6, 5).
    const int32_t rise = span(from, level).y;
    return {from.x < towards.x ? from.x + rise : from.x - rise, level.y};
}

Point diagonal_to_column(Point from, Point towards, Point level)
{
    return transposed(diagonal_to_row(transposed(from), transposed(towards), transposed(level)));
}

Point corner_between_diagonals(Point before, Point corner, Point after)
{
    const Point in = heading(before, corner);
    const Point out = heading(corner, after);
    // The path turns back in x but keeps on in y, so a diagonal to the column of `after` and a
    // vertical replace the bend. With (0, 0), (5, 4) and (2, 9) the corner moves to (2, 2).
    if (in.x != out.x && in.y == out.y)
        return diagonal_to_column(before, corner, after);
    if (in.x == out.x && in.y != out.y)
        return diagonal_to_row(before, corner, after);
    // Otherwise only the first segment is made exact, by cutting it to its shorter side: from (0,
    // 0), a corner at (5, 4) becomes (4, 4).
    const Point apart = span(before, corner);
    return before + scaled(in, std::min(apart.x, apart.y));
}

void smooth_corners(Run& run, const SrBoard& board, int net)
{
    const auto is_clear = [&](const PathPoint& from, Point to) {
        return !board.mapper.mapper_find_line(run.layer, from.at, to, from.width, {net});
    };
    for (size_t i = 1; i + 1 < run.points.size(); ++i) {
        // A reference into the run, so each corner is smoothed against the place to which the one
        // before it has already moved.
        const PathPoint& before = run.points[i - 1];
        PathPoint& corner = run.points[i];
        const Point after = run.points[i + 1].at;
        const Point moved = smoothed_corner(before.at, corner.at, after);
        if (moved != corner.at && is_clear(before, moved) && is_clear({moved, corner.width}, after))
            corner.at = moved;
    }
}

/// A steered track stays narrow for a step on either side of where it has to be.
void spread_necking(std::vector<PathPoint>& points)
{
    // Each loop runs against the direction in which it takes widths, so a narrow width spreads by
    // one segment and no further: 8 8 4 8 8 becomes 8 4 4 4 8. The last point's width is left out,
    // as no segment follows it. There must be two points at least.
    for (size_t i = 0; i + 2 < points.size(); ++i)
        points[i].width = std::min(points[i].width, points[i + 1].width);
    for (size_t i = points.size() - 2; i >= 1; --i)
        points[i].width = std::min(points[i].width, points[i - 1].width);
}

/// Smoothing can put a point onto its neighbour, and the pair would hide a corner there.
void drop_repeated_points(std::vector<PathPoint>& points)
{
    for (size_t i = points.size() - 1; i > 0 && points.size() > 2; --i)
        if (points[i - 1].at == points[i].at)
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i) - 1);
}

bool runs_straight_on(Point before, Point at, Point after)
{
    return (before.x == at.x && at.x == after.x) || (before.y == at.y && at.y == after.y) ||
           at - before == after - at;
}

void cr_emit_run(Run run, const SrBoard& board, int net, std::vector<SrTrack>& tracks)
{
    std::vector<PathPoint>& points = run.points;
    // Two layer changes in a row at one site leave a run of a single point, which needs no track.
    if (points.size() < 2)
        return;
    smooth_corners(run, board, net);
    if (run.steered)
        spread_necking(points);
    drop_repeated_points(points);

    const auto start_track = [&](const PathPoint& point) {
        sr_append(tracks, Checkpoint::route_tracks, SrTrack{run.layer, point.width, {}});
        sr_append(tracks.back().points, Checkpoint::track_points, point.at);
    };
    start_track(points[0]);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const bool width_changes = points[i].width != tracks.back().width;
        if (width_changes || !runs_straight_on(points[i - 1].at, points[i].at, points[i + 1].at))
            sr_append(tracks.back().points, Checkpoint::track_points, points[i].at);
        // The point has just ended the old track and also begins the new one, so that the two
        // meet.
        if (width_changes)
            start_track(points[i]);
    }
    sr_append(tracks.back().points, Checkpoint::track_points, points.back().at);
}

std::optional<Copper> join_within_cell(const SrBoard& board, const SearchFrame& frame, int layer,
                                       const PinPair& pins)
{
    // With both ends in one cell there are no moves to follow, so one straight track joins the
    // exact points, or nothing does when the line check finds something in its way.
    const SrTrack track{layer, board.net(pins.net).width, {frame.target().at, frame.start().at}};
    if (board.mapper.mapper_find_line(layer, track.points[0], track.points[1], track.width,
                                      board.own_copper(pins)))
        return std::nullopt;
    return Copper{{track}, {}};
}

} // namespace

Point smoothed_corner(Point before, Point corner, Point after)
{
    const Slope in = rough_slope(before, corner);
    const Slope out = rough_slope(corner, after);
    if (in == Slope::diagonal && out == Slope::diagonal)
        return corner_between_diagonals(before, corner, after);
    if (has_exact_slope(before, corner, in) && has_exact_slope(corner, after, out))
        return corner;

    // The exact diagonal is measured back from `after` to the row or column of `before`. With (0,
    // 0), (10, 1) and (14, 5) the corner moves to (9, 0).
    if (out == Slope::diagonal)
        return in == Slope::horizontal ? diagonal_to_row(after, corner, before)
                                       : diagonal_to_column(after, corner, before);
    if (out == Slope::horizontal)
        return in == Slope::vertical ? Point{before.x, after.y} : diagonal_to_row(before, corner, after);
    return in == Slope::horizontal ? Point{after.x, before.y} : diagonal_to_column(before, corner, after);
}

std::optional<Copper> cr_trace_back(const SrBoard& board, const CellMap& map, const SearchFrame& frame,
                                    Site target, const PinPair& pins, int32_t necked_width)
{
    if (frame.start().is_at(target))
        return join_within_cell(board, frame, target.layer, pins);

    Copper copper;
    Run run{target.layer};
    for (Site site = target;;) {
        const Cell cell = map[site];
        const SteeredPoint point = frame.cr_cell_point(site);
        // The walk goes backwards, so the segment that leads on from this point is the move that
        // arrived in this cell, and the cell's necking sets its width.
        sr_append(run.points, Checkpoint::point_buffer,
                  PathPoint{point.at, cell.is_necked() ? necked_width : board.net(pins.net).width});
        run.steered |= point.effect == SteeredPoint::Effect::moved;
        // Tested before the arrival is read, as the walk ends here and follows nothing beyond the
        // start.
        if (frame.start().is_at(site))
            break;

        if (cell.arrival().is_move()) {
            site.index -= direction_steps[cell.arrival().direction()];
        } else {
            site.layer = cell.arrival().via_layer();
            // Hands over the finished run and leaves an empty one on the new layer. The index
            // stays, so the next round begins that run in the same cell.
            cr_emit_run(std::exchange(run, {site.layer}), board, pins.net, copper.tracks);
            sr_append(copper.vias, Checkpoint::route_vias, SrVia{point.at, board.via_radius});
        }
    }
    cr_emit_run(std::move(run), board, pins.net, copper.tracks);
    return copper;
}

} // namespace tessel::ripup
