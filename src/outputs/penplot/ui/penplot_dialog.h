// The Pen Plotting dialog: what to plot, with which pens, and the buttons that write the files.
#pragma once

#include "database/design.h"
#include "outputs/penplot/penplot_settings.h"
#include "platform/result.h"
#include "shell/forms/form_dialog.h"

namespace tessel {

/// Edits `settings`, however it is closed.
class CPenPlotDlg : public FormDialog {
public:
    CPenPlotDlg(const Design& design, PenPlotSettings& settings);

private:
    enum class PlotKind { artwork, drill_drawing, circuit };

    void add_layers(Form group);
    void add_board_plots(Form group);
    void add_drill_list(Form area);
    void add_styles(Form area);
    void add_circuit_plots(Form group);
    /// Greys an area unless this is the chosen plot type.
    Form only_for(PlotKind kind, Form area);
    PlotKind board_plot_kind() const;

    void pen_write_plot(PlotKind kind);
    Result<std::string> make_plot(PlotKind kind);

    const Design& design_;
    PenPlotSettings& settings_;
    Field<int>* plot_type_ = nullptr;
};

} // namespace tessel
