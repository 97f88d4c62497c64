/*
 * Lays out the pens, scale factors and plotter language as fields bound to the caller's settings.
 * The HP-GL scaling group follows the Plotter Type choice and is greyed for the other language.
 */
#include "outputs/penplot/ui/plotter_config_dialog.h"

#include "outputs/common/ui/decimal_binding.h"

namespace tessel {
namespace {

/// Keeps a factor's ten-thousandths inside 32 bits.
constexpr double largest_factor = 100'000;

void add_pens(Form group, PenPlotSettings& settings)
{
    Form table = group.table({"Pen", "Width\n(thou)", "Speed", "Force"});
    for (int number = 1; number <= pen_count; ++number) {
        // Pens are numbered from 1 on screen and stored from 0.
        PlotterPen& pen = settings.pens[number - 1];
        table.note(std::to_string(number));
        table.integer(strprintf("Width %d", number), pen.width);
        table.integer(strprintf("Speed %d", number), pen.speed);
        table.integer(strprintf("Force %d", number), pen.force);
    }
}

void add_factor(Form form, std::string_view label, int32_t& factor)
{
    // Ten significant digits show 99999.9999 in full, where plain %g would round it to 100000.
    form.real(label, decimal_binding(factor, pen_factor_decimals), -largest_factor, largest_factor, "%.10g");
}

} // namespace

CPlotterConfigDlg::CPlotterConfigDlg(PenPlotSettings& settings) : FormDialog("Plotter Configuration")
{
    Form sides = form().across();
    add_pens(sides.group("Pen Configuration"), settings);

    Form plotter = sides.column();
    add_factor(plotter, "X Scale Factor", settings.scale_factor_x);
    add_factor(plotter, "Y Scale Factor", settings.scale_factor_y);
    auto& type = plotter.choice("Plotter Type", settings.plotter_type, {"HP-GL", "Houston Instruments"});

    Form scaling = plotter.group("HP-GL Scaling Control");
    // The four labels are the x and y of two points, so P2 is hpgl_p1.y and not hpgl_p2.
    scaling.integer("P1", settings.hpgl_p1.x);
    scaling.integer("P2", settings.hpgl_p1.y);
    scaling.integer("P3", settings.hpgl_p2.x);
    scaling.integer("P4", settings.hpgl_p2.y);
    // The capture refers to the field, not to a local of the constructor, so it holds as long as
    // the field does.
    scaling.enabled_when([&type] { return static_cast<PlotterType>(type.value()) == PlotterType::hpgl; });
}

} // namespace tessel
