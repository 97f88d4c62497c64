/*
 * Runs the pen plot dialog on settings loaded from a file and writes them back once it closes,
 * then returns to the job menu. Without a path or a readable file the dialog starts from default
 * settings.
 */
#include "outputs/penplot/ui/penplot_module.h"

#include "database/config.h"
#include "database/job.h"
#include "outputs/penplot/ui/penplot_dialog.h"
#include "platform/files.h"
#include "platform/ui/message_box.h"
#include "shell/module_runtime.h"

namespace tessel {

void penplot_module(std::string_view)
{
    const auto settings_path = cfg_penplot_data();
    PenPlotSettings settings;
    if (const auto text = settings_path ? read_file(*settings_path) : Failure{})
        settings = pen_read_settings(*text);
    // Kept to tell changed settings from those left as they were.
    const PenPlotSettings as_read = settings;

    CPenPlotDlg{job(), settings}.run();

    // The user hears of a failure only when it loses something that they typed.
    if (settings_path) {
        const auto written = write_file(*settings_path, pen_write_settings(settings));
        if (!written && settings != as_read)
            show_error("The pen plot settings were not saved\n\n" + *settings_path + "\n" + written.reason());
    }
    mod_return_to_job_menu();
}

} // namespace tessel
