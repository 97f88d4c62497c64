/*
 * Draws pads, fingers and relief bars as repeated outlines, each one pass step further in than the
 * last. All lengths are on paper, and the first outline lies half a pen inside the edge so that
 * the ink ends on it. Unfilled shapes stop after one outline, filled ones go on to the middle, and
 * hollow ones stop around the hole. Shapes too narrow for the pen become a dot or a single stroke.
 */
#include "outputs/penplot/pad_passes.h"

namespace tessel::penplot {
namespace {

constexpr int half_turn = 180;

/// A hollow finger is first narrowed down to its hole, and then shortened towards it.
enum class FingerPhase { narrowing, shortening, done };

// Turns lengths along and across a finger into x and y, so the passes need no separate code for
// upright fingers.
Point oriented(FingerAxis axis, int along, int across)
{
    return axis == FingerAxis::x ? Point{along, across} : Point{across, along};
}

void trace_rectangle(Plotter& plotter, Point a, Point b)
{
    plotter.trace(std::array{a, Point{a.x, b.y}, b, Point{b.x, a.y}, a});
}

/// Clockwise from the left end of the top side, which the last point repeats.
std::array<Point, 9> octagon(Point centre, int radius, Point extension = {})
{
    // Close to the 0.414 of a regular octagon. A radius of 100 puts the ends of the top side at
    // -40 and 40; an extension of (50, 0) moves them to -90 and 90 and leaves the height as it is.
    const int half_side = radius * 2 / 5;
    const Point inner = extension + Point{half_side, half_side};
    const Point outer = extension + Point{radius, radius};
    std::array<Point, 9> corners{{{-inner.x, outer.y},
                                  {inner.x, outer.y},
                                  {outer.x, inner.y},
                                  {outer.x, -inner.y},
                                  {inner.x, -outer.y},
                                  {-inner.x, -outer.y},
                                  {-outer.x, -inner.y},
                                  {-outer.x, inner.y},
                                  {-inner.x, outer.y}}};
    for (Point& corner : corners)
        corner += centre;
    return corners;
}

void trace_stadium(Plotter& plotter, Point centre, FingerAxis axis, int extension, int radius)
{
    const Point end = oriented(axis, extension, 0);
    // The side to the left of the way from the low end to the high end, where the outline starts.
    const Point left = axis == FingerAxis::x ? Point{0, radius} : Point{-radius, 0};
    plotter.trace(std::array{centre - end + left, centre + end + left});
    plotter.arc(centre + end, half_turn);
    // The half turn has brought the pen to the opposite side of the high end, so this move runs
    // back along the second straight side.
    plotter.move(centre - end - left);
    plotter.arc(centre - end, half_turn);
}

/// `passes` gets the distance of the outermost pass from the pad's centre line.
void dot_or_passes(Plotter& plotter, const PaperPad& pad, auto passes)
{
    if (pad.width <= plotter.pen_width())
        return plotter.dot(pad.centre);
    // With a width of 100 and a pen of 10 the first pass is at 45, and its outer edge at 50.
    passes((pad.width - plotter.pen_width()) / 2);
    plotter.pen_up();
}

void concentric_passes(Plotter& plotter, const PaperPad& pad, auto outline)
{
    dot_or_passes(plotter, pad, [&](int radius) {
        // For a hollow pad with a drill of 40, a first radius of 45 and a step of 8, the passes
        // are at 45, 37, 29 and 21; the next, 13, would be inside the hole's radius of 20.
        const int innermost = pad.fill == PenPadType::hollow ? pad.drill / 2 : 0;
        do {
            outline(radius);
            radius -= plotter.pass_step();
        } while (pad.fill != PenPadType::unfilled && radius > innermost);
    });
}

bool finger_needs_more(const PaperPad& pad, int uncovered, FingerPhase phase)
{
    // A filled finger goes on while some width is uncovered, a hollow one until its phase is done,
    // and an unfilled one ends after its first pass.
    return pad.fill == PenPadType::filled ? uncovered > 0
                                          : pad.fill == PenPadType::hollow && phase != FingerPhase::done;
}

/// The length that is left is signed, so that it gets below `short_enough` also for a pad without a hole.
FingerPhase phase_at_hole(int length_left, int short_enough)
{
    return length_left < short_enough ? FingerPhase::done : FingerPhase::shortening;
}

void stadium_passes(Plotter& plotter, const PaperPad& pad, FingerAxis axis, int extension, int radius)
{
    const int step = plotter.pass_step();
    // The drawn side stops shrinking once shortening begins, while radius keeps counting down and
    // so keeps the phase test below true on each later pass.
    int side = radius;
    FingerPhase phase = FingerPhase::narrowing;
    do {
        trace_stadium(plotter, pad.centre, axis, extension, side);
        radius -= step;
        (phase == FingerPhase::narrowing ? side : extension) -= step;
        // Filled fingers never leave the narrowing phase. For hollow ones the length left is the
        // full distance between the two end centres, hence twice the extension.
        if (pad.fill != PenPadType::filled && radius < pad.drill / 2)
            phase = phase_at_hole(2 * extension, pad.drill / 4);
    } while (finger_needs_more(pad, radius, phase));
}

void long_octagon_passes(Plotter& plotter, const PaperPad& pad, FingerAxis axis, int extension, int radius)
{
    FingerPhase phase = FingerPhase::narrowing;
    do {
        plotter.trace(octagon(pad.centre, radius, oriented(axis, extension, 0)));
        (phase == FingerPhase::narrowing ? radius : extension) -= plotter.pass_step();
        if (pad.fill != PenPadType::filled && radius < pad.drill / 2)
            phase = phase_at_hole(extension, pad.drill / 4);
    } while (finger_needs_more(pad, radius, phase));
}

} // namespace

void plot_square_pad(Plotter& plotter, const PaperPad& pad)
{
    concentric_passes(plotter, pad, [&](int half) {
        trace_rectangle(plotter, pad.centre - Point{half, half}, pad.centre + Point{half, half});
    });
}

void plot_round_pad(Plotter& plotter, const PaperPad& pad, PenPadShape shape)
{
    if (shape == PenPadShape::round) {
        // Circles are drawn around the pen's position, so it goes to the centre first. A pad no
        // wider than the pen becomes a dot, which is given its own position.
        if (pad.width > plotter.pen_width())
            plotter.move(pad.centre);
        concentric_passes(plotter, pad, [&](int radius) { plotter.circle(radius); });
        return;
    }
    concentric_passes(plotter, pad, [&](int radius) {
        auto corners = octagon(pad.centre, radius);
        // The pen comes down a little way along the top side.
        corners.front().x += plotter.pen_width();
        // Only the first point was shifted. The last one is still the true corner, so the outline
        // closes to within one pen width, and the line's own thickness reaches into that gap from
        // both ends.
        plotter.trace(corners);
    });
}

void plot_square_finger(Plotter& plotter, const PaperPad& pad, FingerAxis axis, int length)
{
    dot_or_passes(plotter, pad, [&](int radius) {
        const int step = plotter.pass_step();
        const int hole_radius = pad.drill / 2;
        int along = (length - plotter.pen_width()) / 2;
        int across = radius;
        FingerPhase phase = FingerPhase::narrowing;
        do {
            const Point corner = oriented(axis, along, across);
            trace_rectangle(plotter, pad.centre - corner, pad.centre + corner);
            // Narrowing shrinks the rectangle in both directions, shortening only along the
            // finger.
            if (phase == FingerPhase::narrowing)
                across -= step;
            along -= step;
            radius -= step;
            // Looks one step ahead, so that narrowing ends outside the hole. With a drill of 40, a
            // step of 8 and a first pass at 45, the sides go 45, 37, 29 and 21 and then stay at 21
            // while the length shrinks.
            if (pad.fill != PenPadType::filled && radius < hole_radius + step)
                phase = phase_at_hole(along, hole_radius);
        } while (finger_needs_more(pad, radius + step, phase));
    });
}

void plot_round_finger(Plotter& plotter, const PaperPad& pad, FingerAxis axis, int extension,
                       PenPadShape shape)
{
    // Both functions take the same arguments, so the shape only selects which one runs.
    const auto passes = shape == PenPadShape::round ? stadium_passes : long_octagon_passes;
    if (pad.width <= plotter.pen_width())
        plotter.dot(pad.centre);
    else
        passes(plotter, pad, axis, extension, (pad.width - plotter.pen_width()) / 2);
    plotter.pen_up();
}

void plot_relief_bar(Plotter& plotter, Point from, Point to, int width, bool filled)
{
    // A bar thinner than the pen is drawn as one stroke along its middle.
    if (width < plotter.pen_width())
        return plotter.stroke(std::array{from, to});
    const int step = plotter.pass_step();
    const int half = (width - plotter.pen_width()) / 2;
    // Widens across the bar: an upright one, whose ends share x, grows in x. The ends themselves
    // are not moved, and from has to be the lower or left one for the box to be the right way
    // round.
    const Point widening = oriented(from.x == to.x ? FingerAxis::y : FingerAxis::x, 0, half);
    const Box bar{from - widening, to + widening};
    int inset = 0;
    do {
        const Box pass = bar.grown(-inset);
        trace_rectangle(plotter, pass.low, pass.high);
        // Filling goes on until a pass reaches or crosses the middle line. A width of 50, a pen of
        // 10 and a step of 8 give a half of 20 and insets of 0, 8, 16 and 24.
        inset += step;
    } while (filled && inset < half + step);
    plotter.pen_up();
}

} // namespace tessel::penplot
