/*
 * Turns pen movements into the text of a plot. The constructor writes the opening, each operation
 * appends its text through plotter_op, and finish closes the plot and moves the text out, so it
 * comes last. Board positions become paper positions in PlotTransform; mirroring and the plotter's
 * scale corrections are applied in converted, just before writing. Without a language the state is
 * still kept but no text is written.
 */
#include "outputs/penplot/plotter.h"

#include "geometry/orientation.h"
#include "outputs/common/keyword_file.h"

#include <utility>

namespace tessel::penplot {
namespace {

/// Neighbouring passes share this much, so that no paper shows between them.
constexpr int pen_overlap = 2;

/// Far beyond any paper, with room left to add a few lengths.
constexpr int64_t farthest = 1 << 27;

} // namespace

Point PlotTransform::point(Point board) const
{
    return Point{length(int64_t{board.x} - origin.x), length(int64_t{board.y} - origin.y)} + shift;
}

// Multiplies in 64 bits before dividing, which drops the fraction: 33 at scale 15 gives 49.
int PlotTransform::length(int64_t board) const
{
    return static_cast<int>(std::clamp(board * scale / pen_full_scale, -farthest, farthest));
}

Plotter::Plotter(const PenPlotSettings& settings, const PlotTransform& transform)
    : settings_(settings), transform_(transform), language_(language_for(settings))
{
    plotter_op(&PlotterLanguage::initialise);
}

std::string Plotter::finish()
{
    plotter_op(&PlotterLanguage::end_plot);
    return std::move(text_);
}

void Plotter::pen_select(int number)
{
    number = std::clamp(number, 1, pen_count);
    // The pen is empty at first, so the first selection is written even for pen 1; repeating a
    // selection writes nothing.
    if (std::exchange(pen_, number) == number)
        return;
    const PlotterPen& pen = settings_.pens[number - 1];
    pen_width_ = std::clamp(pen.width, 0, longest_setting);
    plotter_op(&PlotterLanguage::select_pen, number, pen);
}

int Plotter::pass_step() const
{
    // Never below 1, or loops that step inwards by it would not end. A pen of 10 steps by 8.
    return std::max(pen_width_ - pen_overlap, 1);
}

void Plotter::move(Point to)
{
    position_ = to;
    plotter_op(&PlotterLanguage::move, converted(to));
}

void Plotter::pen_down()
{
    if (!std::exchange(pen_is_down_, true))
        plotter_op(&PlotterLanguage::pen_down);
}

void Plotter::pen_up()
{
    pen_is_down_ = false;
    plotter_op(&PlotterLanguage::pen_up);
}

void Plotter::circle(int radius)
{
    plotter_op(&PlotterLanguage::circle, converted(position_), radius);
}

void Plotter::arc(Point centre, int degrees)
{
    // The languages count anticlockwise, hence the minus; mirroring reverses the sense once more.
    // The position is not updated, so callers follow an arc with a move.
    plotter_op(&PlotterLanguage::arc, converted(centre), mirror_sum_ ? degrees : -degrees);
}

void Plotter::trace(std::span<const Point> points)
{
    for (const Point point : points) {
        move(point);
        pen_down();
    }
}

void Plotter::stroke(std::span<const Point> points)
{
    trace(points);
    pen_up();
}

void Plotter::text_direction(int orientation)
{
    plotter_op(&PlotterLanguage::text_direction,
               geo_orient_offset({}, {1, 0}, orientation_turns(orientation)));
}

void Plotter::character_size(int height)
{
    plotter_op(&PlotterLanguage::character_size, height);
}

void Plotter::label(const std::string& text)
{
    plotter_op(&PlotterLanguage::label, text);
}

void Plotter::plot_text(const std::string& text, Point board, int height)
{
    character_size(transform_.length(height));
    // Draws a line to the text if the pen is still down.
    plot_move(board);
    label(text);
}

PlotterPoint Plotter::converted(Point paper) const
{
    // With edges at 100 and 500 the sum is 600, so 100 and 500 change places.
    const int64_t x = mirror_sum_ ? *mirror_sum_ - paper.x : paper.x;
    return {x * settings_.scale_factor_x / pen_unit_factor,
            int64_t{paper.y} * settings_.scale_factor_y / pen_unit_factor};
}

} // namespace tessel::penplot
