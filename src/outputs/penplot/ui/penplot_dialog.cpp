/*
 * Builds the form for pen plots and turns its buttons into plot files. The constructor binds the
 * fields to the caller's settings, and areas that suit one board plot type are greyed by a test of
 * the Plot Type choice. Both write buttons lead to pen_write_plot, which commits the fields, asks
 * for a path, has make_plot produce the text and saves it. The board button takes its kind from
 * the choice at the time of the press, while the circuit button passes its own.
 */
#include "outputs/penplot/ui/penplot_dialog.h"

#include "database/item_survey.h"
#include "database/units.h"
#include "graphics/drawing.h"
#include "outputs/common/ui/decimal_binding.h"
#include "outputs/common/ui/output_files.h"
#include "outputs/penplot/pen_plots.h"
#include "outputs/penplot/ui/plotter_config_dialog.h"
#include "schematic/common/ui/binding_report.h"
#include "shell/forms/form_list.h"

namespace tessel {
namespace {

constexpr PlotCaptions captions{"Cannot create plot file", "Penplot Aborted", "Write Plot File"};

Form pen_table(Form area)
{
    return area.table({"Plot", "Pen"});
}

void add_choice(Form table, const std::string& name, PenChoice& choice)
{
    table.column().check(name, choice.plot);
    table.integer(name + " Pen", choice.pen, 1, pen_count);
}

void add_shift_and_scale(Form form, Point& shift, int32_t& scale)
{
    // A positive lower bound keeps out a scale of 0, which would shrink the plot to a point.
    constexpr double smallest_scale = 0.1;
    form.length("Xshift", shift.x);
    form.length("Yshift", shift.y);
    form.real("Scale", decimal_binding(scale, pen_scale_decimals), smallest_scale, pen_largest_scale);
}

} // namespace

CPenPlotDlg::CPenPlotDlg(const Design& design, PenPlotSettings& settings)
    : FormDialog("Pen Plotting", DialogButtons::close), design_(design), settings_(settings)
{
    Form columns = form().across();
    Form left = columns.column();
    // These two areas are made before add_board_plots sets plot_type_; until then board_plot_kind
    // answers artwork, so their tests can already be asked.
    add_layers(only_for(PlotKind::artwork, left.group("Layers/Pen select")));
    add_styles(only_for(PlotKind::artwork, left.across()));
    add_board_plots(columns.group("Artwork && Drill Sheet Plots"));
    add_circuit_plots(columns.group("Circuit Plots"));
    add_button("Plotter Configuration", [this] { CPlotterConfigDlg{settings_}.run(); });
}

void CPenPlotDlg::add_layers(Form group)
{
    // Half the layers go in each column, so layer_count has to be even or the last layer gets no
    // row.
    constexpr int rows = layer_count / 2;
    Form halves = group.across();
    for (const int first : {0, rows}) {
        const Form table = pen_table(halves);
        for (int layer = first; layer < first + rows; ++layer)
            add_choice(table, std::to_string(layer), settings_.layers[layer]);
    }
}

void CPenPlotDlg::add_styles(Form area)
{
    Form pads = area.group("Pads");
    pads.choice("Type", settings_.pad_type, {"Filled", "Unfilled", "Hollow"});
    pads.choice("Shape", settings_.pad_shape, {"Octagonal", "Round"});
    Form tracks = area.group("Tracks");
    tracks.choice("Type", settings_.track_type, {"Filled", "Unfilled", "No Width"});
    tracks.choice("Shape", settings_.track_shape, {"Parallel", "Rounded"});
}

void CPenPlotDlg::add_board_plots(Form group)
{
    // The position in this list is cast to PlotKind, so its order must follow the enum's. Circuit
    // has no entry, as its button names the kind itself.
    plot_type_ = &group.choice("Plot Type", unbound(0), {"Artwork Layers", "Drill Drawing"});
    Form tables = group.across();
    const Form outlines = pen_table(tables);
    add_choice(outlines, "Profile", settings_.profile);
    add_choice(outlines, "Keepouts", settings_.keepouts);
    const Form drills = only_for(PlotKind::drill_drawing, pen_table(tables));
    add_choice(drills, "Drill Symbols", settings_.drill_symbols);
    add_choice(drills, "Hole Data", settings_.drill_table);
    add_drill_list(only_for(PlotKind::drill_drawing, group.column()));

    add_shift_and_scale(group, settings_.art_shift, settings_.art_scale);
    group.check("Mirror X axis", settings_.art_mirror).enabled_when([this] {
        return board_plot_kind() == PlotKind::artwork;
    });
    group.button("Write Plot File", [this] { pen_write_plot(board_plot_kind()); });
}

void CPenPlotDlg::add_drill_list(Form area)
{
    // The unit and the counts are taken once, while the dialog is being built; the list isn't
    // filled again later.
    const bool metric = fields().metric();
    std::vector<std::string> lines;
    for (const DrillCount& drill : item_count_drills(design_.layers[drilled_layer], design_.parameters.sizes))
        lines.push_back(strprintf("%s\t%d", units_format(drill.diameter, metric).c_str(), drill.count));
    area.list("Drills", {strprintf("Drill Size (%s)", metric ? "mm" : "in"), "No. Holes"}).set_lines(lines);
}

void CPenPlotDlg::add_circuit_plots(Form group)
{
    const Form table = pen_table(group);
    add_choice(table, "Symbols", settings_.symbols);
    add_choice(table, "Connections", settings_.connections);
    add_choice(table, "Symbol Text", settings_.symbol_text);
    add_choice(table, "Non-Electrical", settings_.non_electrical);
    add_choice(table, "Sheet Outline", settings_.sheet_outline);
    add_shift_and_scale(group, settings_.circuit_shift, settings_.circuit_scale);
    group.spin("Page", settings_.circuit_page, 1, circuit_page_count);
    group.button("Write Plot File", [this] { pen_write_plot(PlotKind::circuit); });
}

// The test captures the dialog and reads the choice anew each time it is asked, so an area follows
// the user's selection.
Form CPenPlotDlg::only_for(PlotKind kind, Form area)
{
    return area.enabled_when([this, kind] { return board_plot_kind() == kind; });
}

CPenPlotDlg::PlotKind CPenPlotDlg::board_plot_kind() const
{
    return plot_type_ ? static_cast<PlotKind>(plot_type_->value()) : PlotKind::artwork;
}

void CPenPlotDlg::pen_write_plot(PlotKind kind)
{
    if (!commit())
        return;
    // Asked before the plot is made, so that a cancelled choice costs no plotting and touches no
    // file.
    const auto path = choose_output_file("Save Plot File As");
    if (!path)
        return;
    const auto plot = make_plot(kind);
    if (!plot) {
        set_status({});
        // An older plot of that name must not pass for this one.
        save_output_text(*path, {}, captions.cannot_create);
        return cir_show_binding_report({plot.reason()});
    }
    // Set before the save, so a save that fails has to clear it again.
    set_status("File create complete");
    graf_bell();
    if (!save_plot_file(*path, *plot, captions))
        set_status({});
}

// Sets the status line, then has the plot made from settings that pen_write_plot has already
// committed. Whatever is neither artwork nor a drill drawing counts as a circuit.
Result<std::string> CPenPlotDlg::make_plot(PlotKind kind)
{
    if (kind == PlotKind::artwork) {
        set_status("Creating Art plot file");
        return pen_plot_artwork(design_, settings_);
    }
    if (kind == PlotKind::drill_drawing) {
        set_status("Creating Drillsheet plot file");
        return pen_plot_drill_drawing(design_, settings_, fields().metric());
    }
    set_status("Creating Circuit plot file");
    return pen_plot_circuit(design_, settings_);
}

} // namespace tessel
