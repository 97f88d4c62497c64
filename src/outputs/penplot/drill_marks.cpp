/*
 * Draws the marks of a drill drawing: a symbol at each hole and the table that relates symbols to
 * diameters. Both go through plot_drill_symbol with the diameter's index in the same kind of list,
 * which is how a table row matches its holes. Symbol lengths scale with the board, while the
 * lettering keeps its size on paper.
 */
#include "outputs/penplot/drill_marks.h"

#include "database/units.h"
#include "platform/text.h"

namespace tessel::penplot {
namespace {

constexpr int symbol_shapes = 8;

/// The table's lettering has one size at every scale, so these are lengths on the paper...
constexpr int table_text_height = 100;
constexpr int table_margin = 500;
constexpr int heading_indent = 300;
constexpr int heading_pitch = 200;
/// ...while these go with the symbols, and are lengths on the board.
constexpr int first_row_drop = 200;
constexpr int row_pitch = 150;
constexpr int row_text_indent = 100;

using Stroke = std::vector<Point>;

/// Eight shapes, and the same eight larger.
std::vector<Stroke> drill_symbol(int number)
{
    // Numbers 0 to 7 get the small arm and later ones the large arm. Number 9 is shape 1 with an
    // arm of 40; from 16 on the large shapes repeat, so 16 looks like 8.
    const int arm = number < symbol_shapes ? 30 : 40;
    // About the arm divided by the square root of two, which makes the strokes of the slanted
    // cross nearly as long as those of the upright one.
    const int slant = arm * 7 / 10;
    // Raises the triangle so that its middle lies on the hole: with an arm of 30 its corners are
    // at heights 40, -20 and -20.
    const int lift = arm / 3;
    const Stroke dot{Point{}};
    const Stroke level{{-arm, 0}, {arm, 0}};
    const std::array<std::vector<Stroke>, symbol_shapes> shapes{{
        {level, {{0, -arm}, {0, arm}}},
        {{{-slant, -slant}, {slant, slant}}, {{-slant, slant}, {slant, -slant}}},
        {{{0, arm + lift}, {arm, lift - arm}, {-arm, lift - arm}, {0, arm + lift}}, dot},
        {level, {{-slant, arm}, {slant, -arm}}, {{-slant, -arm}, {slant, arm}}},
        {{{0, arm}, {0, 0}, {-arm, -arm}}, {{0, 0}, {arm, -arm}}},
        {{{0, arm}, {arm, 0}, {0, -arm}, {-arm, 0}, {0, arm}}, dot},
        {{{0, arm}, {0, -arm}}, {{-arm, -arm}, {0, 0}, {arm, -arm}}},
        {{{arm, arm}, {arm, -arm}, {-arm, -arm}, {-arm, arm}, {arm, arm}}, dot},
    }};
    return shapes[number % symbol_shapes];
}

void plot_drill_symbol(Plotter& plotter, int number, Point at)
{
    for (Stroke& stroke : drill_symbol(number)) {
        // The offsets are added in board units before the transform, so the symbol grows with the
        // plot's scale.
        for (Point& point : stroke)
            point = plotter.transform().point(at + point);
        plotter.stroke(stroke);
    }
}

} // namespace

void plot_drill_symbols(Plotter& plotter, int pen, std::span<const DrillCount> drills,
                        const ItemList& drilled_pads, const SizesTable& sizes)
{
    plotter.pen_select(pen);
    for (int number = 0; number < std::ssize(drills); ++number) {
        for (const Item& pad : drilled_pads) {
            // Pads are matched by drill diameter, not by size index, so different sizes with the
            // same drill share a symbol.
            if (!is_pad(pad.kind) || sizes[pad.size_index].drill != drills[number].diameter)
                continue;
            for (const Point at : pad.points)
                plot_drill_symbol(plotter, number, at);
        }
    }
}

void plot_hole_table(Plotter& plotter, int pen, std::span<const DrillCount> drills, Point corner, bool metric)
{
    // Positions are handed over in board units, so a paper length is converted first to come out
    // unchanged at each scale.
    const auto on_board = [&](int paper) { return plotter.transform().board_length(paper); };
    const auto write = [&](Point at, const std::string& text) {
        plotter.plot_move(at);
        plotter.label(text);
    };
    plotter.character_size(table_text_height);
    plotter.pen_select(pen);

    Point at = corner + Point{on_board(table_margin), 0};
    const Point indent{on_board(heading_indent), 0};
    write(at + indent, "Drill Size. - No. of");
    at.y -= on_board(heading_pitch);
    write(at + indent, strprintf("  (%s)       Holes", metric ? "MM." : "IN."));

    at.y -= first_row_drop;
    for (int number = 0; const DrillCount& drill : drills) {
        plot_drill_symbol(plotter, number++, at);
        // Starting half the text height lower centres the lettering on the symbol beside it.
        write(at + Point{row_text_indent, -on_board(table_text_height / 2)},
              strprintf("  %s     %5d", units_format(drill.diameter, metric).c_str(), drill.count));
        at.y -= row_pitch;
    }
}

} // namespace tessel::penplot
