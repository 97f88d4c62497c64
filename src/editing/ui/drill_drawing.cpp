/*
 * Draws a symbol at each hole, picked by the position of its diameter in the list from
 * `item_count_drills`, and a legend on request. The legend walks the same list with the same
 * numbering, which is what makes its symbols match those on the holes. While the holes are drawn a
 * box grows around them, and its upper right corner becomes the corner from which the legend is
 * laid out.
 */
#include "editing/ui/drill_drawing.h"

#include "database/item_survey.h"
#include "database/job.h"
#include "database/units.h"
#include "editing/ui/view.h"
#include "graphics/drawing.h"
#include "platform/text.h"
#include "shell/module_screen.h"

namespace tessel {
namespace {

constexpr int symbol_shapes = 8;

/// The places in the legend, from its upper left corner.
constexpr int legend_text_height = 100;
constexpr Point first_heading{800, 0};
constexpr Point second_heading{800, -200};
constexpr Point first_symbol{500, -400};
constexpr Point text_from_symbol{100, -50};
constexpr Point next_row{0, -150};

using Stroke = std::vector<Point>;

/// Eight shapes, and the same eight larger.
std::vector<Stroke> drill_symbol(int number)
{
    // Numbers 0 to 7 give the small shapes and 8 to 15 the large ones; from 16 on the large ones
    // repeat, so 9 and 17 are both the large diagonal cross.
    const bool large = number >= symbol_shapes;
    const int arm = large ? 40 : 30;
    // About `arm` divided by the square root of two, so that slanting strokes are as long as level
    // ones: 30 gives 21 and 40 gives 28.
    const int slant = large ? 28 : 21;
    const int lift = large ? 13 : 10;
    const auto square = [](int half) {
        // The first corner comes again at the end because strokes are drawn as open chains.
        return Stroke{{half, half}, {half, -half}, {-half, -half}, {-half, half}, {half, half}};
    };
    const Stroke centre_mark = square(5);
    const Stroke level{{-arm, 0}, {arm, 0}};
    const Stroke upright{{0, -arm}, {0, arm}};
    const Stroke rising{{-slant, -slant}, {slant, slant}};
    const Stroke falling{{-slant, slant}, {slant, -slant}};
    const Stroke legs{{-arm, -arm}, {0, 0}, {arm, -arm}};
    const Stroke stem{{0, arm}, {0, 0}};
    // `lift` centres the triangle on the hole: with an arm of 30 its corners lie at heights 40,
    // -20 and -20, which add up to zero.
    const Stroke triangle{{0, arm + lift}, {arm, lift - arm}, {-arm, lift - arm}, {0, arm + lift}};
    const Stroke diamond{{0, arm}, {arm, 0}, {0, -arm}, {-arm, 0}, {0, arm}};

    const std::array<std::vector<Stroke>, symbol_shapes> shapes{{
        {level, upright},
        {rising, falling},
        {triangle, centre_mark},
        {level, rising, falling},
        {stem, legs},
        {diamond, centre_mark},
        {upright, legs},
        {square(arm), centre_mark},
    }};
    return shapes[number % symbol_shapes];
}

void view_draw_drill_symbol(const std::vector<Stroke>& symbol, Point at)
{
    for (const Stroke& stroke : symbol) {
        for (size_t i = 1; i < stroke.size(); ++i)
            view_draw_line(at + stroke[i - 1], at + stroke[i]);
    }
}

void draw_legend(const std::vector<DrillCount>& drills, Point corner)
{
    const bool metric = job().metric;
    view_draw_string("Drill Size. - No. of", corner + first_heading, legend_text_height);
    view_draw_string(strprintf("  (%s)       Holes", metric ? "MM." : "IN."), corner + second_heading,
                     legend_text_height);
    Point at = corner + first_symbol;
    for (int number = 0; number < std::ssize(drills); ++number, at += next_row) {
        const std::string diameter = units_format(drills[number].diameter, metric);
        view_draw_drill_symbol(drill_symbol(number), at);
        view_draw_string(strprintf("  %s     %5d", diameter.c_str(), drills[number].count),
                         at + text_from_symbol, legend_text_height);
    }
}

} // namespace

void view_draw_drill_legend(const ItemList& drilled_pads, const ItemList& profile, bool with_legend)
{
    const SizesTable& sizes = job_parameters().sizes;
    const std::vector<DrillCount> drills = item_count_drills(drilled_pads, sizes);
    const Box board = item_extent(profile);
    // Starts with the board's upper right corner, or the origin if the profile has no area. With a
    // board up to (5000, 3000), a hole at (5200, 1000) moves the legend's corner to (5200, 3000).
    Box covered{{}, board.width() > 0 && board.height() > 0 ? board.high : Point{}};

    graf_select_colour(mod_colours().black);
    for (int number = 0; number < std::ssize(drills); ++number) {
        const std::vector<Stroke> symbol = drill_symbol(number);
        for (const Item& pad : drilled_pads) {
            // Items that are not pads are passed over before their `size_index` is used.
            if (!is_pad(pad.kind) || sizes[pad.size_index].drill != drills[number].diameter)
                continue;
            for (const Point at : pad.points) {
                view_draw_drill_symbol(symbol, at);
                covered = covered.including(at);
            }
        }
    }
    if (with_legend)
        draw_legend(drills, covered.high);
}

} // namespace tessel
