/*
 * Spells plot operations as HP-GL or DMPL text. The classes only format what they are given and
 * keep no track of the pen, so the order of operations is up to Plotter, which passes positions
 * already mirrored and corrected. language_for picks the class by plotter type and gives null for
 * the dot-matrix printer, for which Plotter then writes nothing.
 */
#include "outputs/penplot/plotter_language.h"

#include "platform/text.h"

namespace tessel::penplot {
namespace {

/// The plotter would end a label at its terminator and obey the rest as commands.
std::string without_terminator(std::string text, char terminator)
{
    std::ranges::replace(text, terminator, '-');
    return text;
}

class Hpgl final : public PlotterLanguage {
public:
    Hpgl(Point p1, Point p2) : p1_(p1), p2_(p2) {}

    /// Makes the user unit a thou; the plotter's own is a fortieth of a millimetre.
    std::string initialise() const override
    {
        // Maps the rectangle between the scaling points to user units that start at 0,0 in P1. The
        // default width of 15800 plotter units gives 15800 * 250 / 254 = 15551 thou. The DT at the
        // end of the string sets the terminator that label relies on.
        const auto thou_between = [](long long from, long long to) { return (to - from) * 250 / 254; };
        return "\x1b.J\x1b.K\x1b.P3:IN;" + strprintf("IP%-d,%-d,%-d,%-d;SC0,%-lld,0,%-lld;DT\x03;", p1_.x,
                                                     p1_.y, p2_.x, p2_.y, thou_between(p1_.x, p2_.x),
                                                     thou_between(p1_.y, p2_.y));
    }
    // Lifts the pen first, so that putting it away and going home draw nothing.
    std::string end_plot() const override { return "PU;SP0;PA0,0;"; }
    std::string select_pen(int number, const PlotterPen& pen) const override
    {
        // Force and speed carry the pen's number and so apply to that pen alone.
        return strprintf("SP%-d;", number) + strprintf("FS%-d,%-d;", pen.force, number) +
               strprintf("VS%-d,%-d;", pen.speed, number);
    }
    std::string pen_down() const override { return "PD;"; }
    std::string pen_up() const override { return "PU;"; }
    std::string move(PlotterPoint to) const override { return strprintf("PA%-lld,%-lld;", to.x, to.y); }
    // CI draws around the current pen position, so the centre is not written and the pen has to be
    // there already.
    std::string circle(PlotterPoint, int radius) const override { return strprintf("CI%-d;", radius); }
    std::string arc(PlotterPoint centre, int degrees) const override
    {
        return strprintf("AA%-lld,%-lld,%-d,1;", centre.x, centre.y, degrees);
    }
    std::string text_direction(Point direction) const override
    {
        return strprintf("DI%d,%d;", direction.x, direction.y);
    }
    /// In centimetres with two decimals; a character is six tenths as wide as high.
    std::string character_size(int height) const override
    {
        // A thou is 0.254 hundredths of a centimetre, which is 127 / 500. A height of 100 gives 25
        // high and 15 wide, written width first as "SI0.15,0.25;".
        const long long high = height * 127LL / 500;
        const long long wide = high * 60 / 100;
        return strprintf("SI%lld.%02lld,%lld.%02lld;", wide / 100, wide % 100, high / 100, high % 100);
    }
    std::string label(std::string text) const override
    {
        return strprintf("LB%s\x03", without_terminator(std::move(text), '\x03').c_str());
    }

private:
    Point p1_;
    Point p2_;
};

class Dmpl final : public PlotterLanguage {
public:
    std::string initialise() const override { return ";: H A EC1 "; }
    std::string end_plot() const override { return "U H @ "; }
    std::string select_pen(int number, const PlotterPen& pen) const override
    {
        // The pen's force is not written for this plotter.
        return strprintf("P%-2d ", number) + strprintf("V%-2d ", pen.speed);
    }
    std::string pen_down() const override { return "D "; }
    std::string pen_up() const override { return "U "; }
    std::string move(PlotterPoint to) const override { return strprintf("%lld,%lld ", to.x, to.y); }
    std::string circle(PlotterPoint centre, int radius) const override
    {
        return strprintf("CC%-lld,%-lld %-d ", centre.x, centre.y, radius);
    }
    std::string arc(PlotterPoint centre, int degrees) const override
    {
        return strprintf("CA%-lld,%-lld %-d ", centre.x, centre.y, degrees);
    }
    std::string text_direction(Point direction) const override
    {
        // The direction is written as a vector of this length: straight up, {0, 1}, becomes
        // "S(X0,Y100)_".
        constexpr int length = 100;
        return strprintf("S(X%-d,Y%-d)_", direction.x * length, direction.y * length);
    }
    std::string character_size(int height) const override
    {
        // Sizes are whole steps, rounded down: a height of 100 gives 14.
        constexpr int steps_high = 7;
        return strprintf("S(S%-d)_", height / steps_high);
    }
    std::string label(std::string text) const override
    {
        // The underscore ends a label here, so "NET_1" is plotted as "NET-1".
        return strprintf("S()%s_", without_terminator(std::move(text), '_').c_str());
    }
};

} // namespace

std::unique_ptr<PlotterLanguage> language_for(const PenPlotSettings& settings)
{
    if (settings.plotter_type == PlotterType::hpgl)
        return std::make_unique<Hpgl>(settings.hpgl_p1, settings.hpgl_p2);
    if (settings.plotter_type == PlotterType::houston)
        return std::make_unique<Dmpl>();
    return nullptr;
}

} // namespace tessel::penplot
