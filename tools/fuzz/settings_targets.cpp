// The targets for the font, the colours and the settings files.
#include "database/job.h"
#include "fuzz/job_use.h"
#include "fuzz/targets.h"
#include "fuzz/workbench.h"
#include "geometry/font_file.h"
#include "graphics/colours.h"
#include "graphics/device/screen_font.h"
#include "platform/scope_exit.h"
#include "platform/settings.h"
#include "routing/specctra/options.h"

#include <QSettings>

namespace tessel::fuzz {

// Reads a font, colours or settings from the input, then uses them on the sample design. The font,
// the colours and the settings store are shared by the whole program, so guards put them back on
// leaving, even by an exception, and one input can't affect the next. Plot settings are local and
// need no guard.
void font(std::string_view bytes)
{
    Result<VectorFont> loaded = font_from_bytes(bytes);
    if (!loaded)
        return;
    const ScopeExit restore{use_shipped_font_and_colours};
    font_set(*std::move(loaded));
    job_adopt(sample_design());
    use_job();
}

void colours(std::string_view bytes)
{
    if (!col_read_defs(scratch_file("coldefs.txt", bytes)))
        return;
    const ScopeExit restore{use_shipped_font_and_colours};
    job_adopt(sample_design());
    draw_job();
}

/// The input serves as both ini files: the profile, and the one that names the drawing font.
void user_profile(std::string_view bytes)
{
    const std::string path = scratch_file("profile.ini", bytes);
    const QSettings ini{QString::fromStdString(path), QSettings::IniFormat};
    const ScopeExit forget{[] { settings_use_store(nullptr); }};
    for (const QString& name : ini.allKeys())
        settings_set(name.section('/', 0, 0).toStdString(), name.section('/', 1).toStdString(),
                     ini.value(name).toString().toStdString());
    graf::font_from_fields(ini.value("Windows/t3main_font").toStringList(), 1.0);
    job_adopt(sample_design());
    // Needs the sample job in place, since it changes the routing options of the open job, which
    // the export then uses.
    cct_apply_capability(job().cct, cct_read_installation());
    export_job_to_specctra();
    draw_job();
}

void photoplot_settings(std::string_view bytes)
{
    PhotoplotSettings settings = photo_read_settings(bytes);
    // Repairs come before both writing and plotting, so both get the repaired table.
    photo_repair_dcodes(settings);
    photo_write_settings(settings);
    job_adopt(sample_design());
    photoplot_job(settings);
}

void penplot_settings(std::string_view bytes)
{
    const PenPlotSettings settings = pen_read_settings(bytes);
    pen_write_settings(settings);
    job_adopt(sample_design());
    pen_plot_job(settings);
}

} // namespace tessel::fuzz
