// Writes what a factory needs for a two-layer board.
#include "bench/bench.h"
#include "database/job.h"
#include "outputs/drill/drill_data.h"
#include "outputs/photoplot/aperture_table.h"
#include "outputs/photoplot/gerber_writer.h"
#include "platform/files.h"

#include <map>

namespace tessel::bench {
namespace {

using Files = std::map<std::string, std::string>;

// Makes all the texts in memory, keyed by file name. The first failure gives up the whole set, so
// the caller writes either every file or none of them.
Result<Files> manufacturing_files()
{
    const auto settings = photo_settings_for_sizes(job_parameters(), 0);
    if (!settings)
        return settings.failure();
    Files files;
    for (const int layer : {top_layer, bottom_layer}) {
        // A new plot for each layer, so that the top layer switched on in the first round is not
        // carried into the bottom layer's plot.
        Photoplot photoplot{*settings};
        photoplot.settings.layer_plot[drilled_layer] = photoplot.settings.layer_plot[layer] = true;
        const auto apertures = photo_assign_dcodes(job(), photoplot);
        if (!apertures)
            return apertures.failure();
        files["layer" + std::to_string(layer) + ".gbr"] = photo_plot_board(job(), photoplot, *apertures);
    }
    files["dcodes.txt"] = photo_write_dcode_table(*settings, job_display_name(), false);

    // Set before the job is handed to drill_emit, so that the design's own choice of format and
    // units does not decide the output. The job is not saved here.
    job_parameters().drill_format = DrillFormat::excellon;
    job_parameters().drill_metric = false;
    const auto holes = drill_emit(job());
    if (!holes)
        return holes.failure();
    files["drill.txt"] = *holes;
    files["tools.txt"] = drill_write_tool_info(job(), job_display_name());
    return files;
}

} // namespace

Result<Figures> plot(const Arguments& arguments)
{
    // The task's row demands both words, so neither index can be out of range.
    const std::string& folder = arguments[1];
    if (const auto opened = open_job(arguments[0]); !opened)
        return opened.failure();
    if (const auto made = make_folders(folder); !made)
        return Failure{folder + ": " + made.reason()};

    // Opening the design and making the folder are left out of the time; writing the files is
    // included.
    const Stopwatch stopwatch;
    const auto files = manufacturing_files();
    if (!files)
        return files.failure();
    for (const auto& [name, text] : *files) {
        if (const auto written = write_file(join_path(folder, name), text); !written)
            return Failure{name + ": " + written.reason()};
    }
    return Figures{}.seconds(stopwatch.seconds());
}

} // namespace tessel::bench
