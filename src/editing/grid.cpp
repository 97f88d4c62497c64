/*
 * Chooses the grid pitch, snaps lengths and points to it, formats coordinates and finds the screen
 * positions of grid lines. Pitches are in thou or micrometres while points are in whole thou, so a
 * metric step is seldom a whole number of thou. The calculations therefore count steps in 64-bit
 * tenths of the pitch's unit and cut down to thou last. Snapping, coordinate text and grid lines
 * share this rounding, so they must change together.
 */
#include "editing/grid.h"

#include "platform/text.h"

#include <array>
#include <cstdlib>

namespace tessel {
namespace {

/// By zoom level, in thou and in micrometres.
constexpr std::array<int, max_zoom + 1> inch_pitches{1000, 500, 200, 200, 100, 50, 50, 20, 10, 10, 10};
constexpr std::array<int, max_zoom + 1> metric_pitches{10000, 10000, 10000, 10000, 5000, 5000,
                                                       2000,  1000,  1000,  500,   500};
constexpr GridPitch tenth_inch{100, 100, false};
constexpr GridPitch millimetre{1000, 1000, true};
constexpr int default_user_pitch = 100;
constexpr size_t max_grid_lines = 250;

/// Exact sums are kept in tenths of the pitch's own unit.
constexpr int64_t tenths = 10;

constexpr int64_t tenths_per_thou(bool metric)
{
    // A thou is 25.4 micrometres, hence 254 tenths; for an inch grid the unit is the thou itself.
    return metric ? 254 : 10;
}

int32_t with_sign_of(int32_t value, int64_t magnitude)
{
    // The limit of half the 32-bit range leaves room for adding an origin of similar size.
    const auto bounded = static_cast<int32_t>(std::min<int64_t>(magnitude, INT32_MAX / 2));
    return value < 0 ? -bounded : bounded;
}

/// The number of steps nearest to a length. Metric grid points were cut down to whole thou when they were
/// stored, so a thou is given back first.
int64_t nearest_steps(int32_t thou, int64_t pitch, bool metric, int steps_per_pitch)
{
    const int64_t factor = tenths_per_thou(metric) * steps_per_pitch;
    // Half a step in whole thou, cut down: 19 for a metric pitch of 1000, or 50 for an inch pitch
    // of 100. With the latter, 149 thou give 1 step and 150 give 2. The pitch must not be 0, since
    // the next line divides by it.
    const int64_t half_step = tenths / 2 * pitch / factor;
    return (std::abs(int64_t{thou}) + (metric ? 1 : 0) + half_step) * factor / (tenths * pitch);
}

std::string thousandths(int64_t value)
{
    return strprintf("%d.%03d", static_cast<int>(value / 1000), static_cast<int>(value % 1000));
}

/// A length that lies on the grid is shown as the exact metric value that it stands for.
std::string length_text(int32_t thou, int pitch, bool metric, bool on_grid)
{
    const char sign = thou < 0 ? '-' : ' ';
    if (!metric)
        return sign + thousandths(std::abs(int64_t{thou}));
    // On a 1 mm grid a stored 39 thou stands for 1000 micrometres and shows as 1.00, where plain
    // conversion would give 990 and show 0.99.
    const int64_t micrometres = on_grid ? grid_round_mm(thou, pitch) : thou * tenths_per_thou(true) / tenths;
    const auto hundredths = static_cast<int>((std::abs(micrometres) + 5) / 10);
    // The sign comes from the rounded value, so a small negative length that snaps to 0 shows no
    // minus.
    return strprintf("%c%d.%02d", micrometres < 0 ? '-' : ' ', hundredths / 100, hundredths % 100);
}

std::string offset_text(const char* prefix, const GridPitch& pitch, Point offset, bool x_on_grid,
                        bool y_on_grid)
{
    // Gives, for example, "X  0.100  Y -0.050 (in)"; a prefix of "D" turns X and Y into DX and DY.
    return strprintf(
        "%sX %s  %sY %s (%s)", prefix, length_text(offset.x, pitch.x, pitch.metric, x_on_grid).c_str(),
        prefix, length_text(offset.y, pitch.y, pitch.metric, y_on_grid).c_str(), pitch.metric ? "mm" : "in");
}

std::vector<int> lines_along(int32_t Point::*axis, int pitch, const Grid& grid, const Viewport& view,
                             const Box& bounds)
{
    const int64_t factor = tenths_per_thou(grid.pitch.metric);
    const int64_t step = tenths * pitch;
    const int64_t lowest = bounds.low.*axis * factor;

    // Starts at the grid point nearest the view's origin. If that lies below the bounds, whole
    // steps, rounded up, lead to the first line inside: from 0 with a pitch of 100 thou and a
    // lower bound of 250, three steps give 300.
    int64_t exact = grid.nearest(view.origin, GridStep::whole).*axis * factor;
    if (exact < lowest)
        exact += (lowest - exact + step - 1) / step * step;

    std::vector<int> pixels;
    // Adding exact steps keeps the rounding from piling up: from 0, a 1 mm pitch gives 39, 78 and
    // 118 thou, not 117. The upper bound itself gets no line.
    for (; exact / factor < bounds.high.*axis && pixels.size() < max_grid_lines; exact += step) {
        const auto thou = static_cast<int32_t>(exact / factor);
        // Snapping again puts the line where a snapped point would land. Both coordinates get the
        // same value because just the one on `axis` is used.
        const int pixel = view.to_screen(grid.nearest({thou, thou}, GridStep::whole)).*axis;
        if (pixel > view.size.*axis)
            break;
        if (pixel >= 0)
            pixels.push_back(pixel);
    }
    return pixels;
}

} // namespace

GridPitch grid_pitch_for(GridMode mode, const UserGrid& user, int zoom)
{
    // A user pitch of 0 or less is replaced, because rounding divides by the pitch.
    const auto usable = [](int pitch) { return pitch > 0 ? pitch : default_user_pitch; };
    // The zoom level indexes the pitch tables, so it must be brought into range first.
    zoom = std::clamp(zoom, min_zoom, max_zoom);
    switch (mode) {
    case GridMode::metric_autopitch:
        return {metric_pitches[zoom], metric_pitches[zoom], true};
    case GridMode::fixed_tenth_inch:
        return tenth_inch;
    case GridMode::fixed_millimetre:
        return millimetre;
    case GridMode::user:
        return {usable(user.pitch_x), usable(user.pitch_y), user.is_metric()};
    default:
        return {inch_pitches[zoom], inch_pitches[zoom], false};
    }
}

std::string grid_make_text(const GridPitch& pitch)
{
    std::string text = "Grid : " + thousandths(pitch.x);
    if (pitch.y != pitch.x)
        text += " by " + thousandths(pitch.y);
    return text + (pitch.metric ? " MM" : " IN");
}

int32_t grid_round(int32_t thou, int pitch, bool metric, GridStep step)
{
    const int steps_per_pitch = step == GridStep::half ? 2 : 1;
    const int64_t steps = nearest_steps(thou, pitch, metric, steps_per_pitch);
    // The division cuts down to whole thou, so one step of 1 mm becomes 39. Working on the
    // magnitude makes negative lengths round as mirror images of positive ones.
    return with_sign_of(thou, steps * pitch * tenths / (tenths_per_thou(metric) * steps_per_pitch));
}

int32_t grid_round_mm(int32_t thou, int pitch)
{
    // The result is in micrometres, not thou, and goes to the nearest half step.
    return with_sign_of(thou, nearest_steps(thou, pitch, true, 2) * pitch / 2);
}

Point Grid::nearest(Point point, GridStep step) const
{
    // Rounding the offset rather than the point makes the origin itself a grid point.
    const Point offset = point - origin;
    return origin + Point{grid_round(offset.x, pitch.x, pitch.metric, step),
                          grid_round(offset.y, pitch.y, pitch.metric, step)};
}

std::string grid_format_xy(const Grid& grid, Point point, Point reference)
{
    const Point snapped_reference = grid.nearest(reference, GridStep::half);
    // The difference is a grid length just when snapping is on and the reference lies on a half
    // step itself. This is tested per axis, since a reference can be on the grid in one direction
    // alone.
    return offset_text("", grid.pitch, grid.snapped(point) - reference,
                       grid.snap && snapped_reference.x == reference.x,
                       grid.snap && snapped_reference.y == reference.y);
}

std::string grid_format_distance(const Grid& grid, Point distance)
{
    return offset_text("D", grid.pitch, distance, grid.snap, grid.snap);
}

GridLines grid_line_positions(const Grid& grid, const Viewport& view, const Box& bounds)
{
    return {lines_along(&Point::x, grid.pitch.x, grid, view, bounds),
            lines_along(&Point::y, grid.pitch.y, grid, view, bounds)};
}

} // namespace tessel
