/*
 * Runs one visit to the photoplot sheet: it loads the settings, repairs their D-codes, shows the
 * dialog, writes the settings back and returns to the job menu.
 */
#include "outputs/photoplot/ui/photoplot_module.h"

#include "database/config.h"
#include "database/job.h"
#include "graphics/text_sink.h"
#include "outputs/photoplot/ui/photoplot_dialog.h"
#include "platform/files.h"
#include "platform/ui/message_box.h"
#include "shell/config_paths.h"
#include "shell/module_runtime.h"

namespace tessel {

void phoplot_module(std::string_view)
{
    const auto settings_path = path_or_complain(cfg_dcodes_data());
    Photoplot plot{.output_metric = job().metric};
    if (const auto text = read_file(settings_path.value_or("")))
        plot.settings = photo_read_settings(*text, ui_write);
    photo_repair_dcodes(plot.settings);
    // Copied after the repair, so that a D-code which the repair raised from 5 to 10 doesn't count
    // as something the user typed.
    const PhotoplotSettings as_read = plot.settings;

    CPhotoplotDlg{job(), plot}.run();

    // The user hears of a failure only when it loses something that they typed.
    if (settings_path) {
        const auto written = write_file(*settings_path, photo_write_settings(plot.settings));
        if (!written && plot.settings != as_read)
            show_error("The photoplot settings were not saved\n\n" + *settings_path + "\n" +
                       written.reason());
    }
    mod_return_to_job_menu();
}

} // namespace tessel
