// The dialog for the plotter itself: its pens, its language and its scaling.
#pragma once

#include "outputs/penplot/penplot_settings.h"
#include "shell/forms/form_dialog.h"

namespace tessel {

/// Changes `settings` on OK only.
class CPlotterConfigDlg : public FormDialog {
public:
    explicit CPlotterConfigDlg(PenPlotSettings& settings);
};

} // namespace tessel
