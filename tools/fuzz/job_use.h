// What must work on any job that has loaded. These use the open job, and some change it.
#pragma once

#include "outputs/penplot/penplot_settings.h"
#include "outputs/photoplot/photoplot_settings.h"

namespace tessel::fuzz {

/// The artwork, the placement and the schematic, each in the saved view and as a whole.
void draw_job();

void check_job();

/// Saving may be refused, but a file that was written must open again.
void save_and_reopen_job();

void photoplot_job(const PhotoplotSettings& settings);

void pen_plot_job(const PenPlotSettings& settings);

void export_job_to_specctra();

/// All of the above, and everything else that needs no decision from the user but routing.
void use_job();

} // namespace tessel::fuzz
