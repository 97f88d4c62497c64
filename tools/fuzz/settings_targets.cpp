// The targets for the font, the colours and the settings files.
#include "database/job.h"
#include "fuzz/job_use.h"
#include "fuzz/targets.h"
#include "fuzz/workbench.h"
#include "geometry/font_file.h"
#include "graphics/colours.h"
#include "platform/scope_exit.h"

namespace tessel::fuzz {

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

void photoplot_settings(std::string_view bytes)
{
    PhotoplotSettings settings = photo_read_settings(bytes);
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
