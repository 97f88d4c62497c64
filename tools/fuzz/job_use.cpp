/*
 * Takes the open job through drawing, checks, outputs, digitising, list editing and the schematic
 * compiler. The steps share one state, the job that job() returns, so their order in use_job
 * matters: those that change it come after those that should see it as it was loaded. Most results
 * are dropped, because a failure shows as a crash or as an exception from require.
 */
#include "fuzz/job_use.h"

#include "database/files/design_file.h"
#include "database/job.h"
#include "fuzz/workbench.h"
#include "layout/checks/angle_check.h"
#include "layout/checks/clearance_check.h"
#include "layout/checks/connectivity_check.h"
#include "layout/digitiser/part_pads.h"
#include "layout/digitiser/planes.h"
#include "layout/digitiser/tracks.h"
#include "layout/netcodes/reconstruct.h"
#include "layout/profile/profile_chains.h"
#include "layout/silk/silk_screen.h"
#include "lists/editor/lists.h"
#include "lists/netcodes/carry_over.h"
#include "outputs/drill/drill_data.h"
#include "outputs/drill/rout_data.h"
#include "outputs/dxf/dxf_writer.h"
#include "outputs/penplot/pen_plots.h"
#include "outputs/photoplot/aperture_table.h"
#include "outputs/photoplot/gerber_writer.h"
#include "outputs/spice/spice_netlist.h"
#include "routing/specctra/exchange.h"
#include "schematic/compiler/compiler.h"

#include <tuple>

namespace tessel::fuzz {
namespace {

constexpr int clearance = 10;
// The last layer, as layers are numbered from 0.
constexpr int silk_layer = layer_count - 1;
constexpr int label_height = 60;

// Says yes to each question, so that calls which ask the user can go on unattended.
bool agree(const UserQuestion&)
{
    return true;
}

/// Filling a pad of a hundred inches with a fine pen is rightly slow, and would pass for a hang.
PenPlotSettings settings_with_fitting_pen()
{
    constexpr int most_passes = 20;
    PenPlotSettings settings = pen_read_settings(corpus_file(
        job_parameters().drill_metric ? "penplot_settings/houston" : "penplot_settings/everything"));
    // A reference, so the lines below widen the first pen in the settings themselves. The other
    // pens keep their widths.
    int32_t& width = settings.pens.front().width;
    // A size of 4000 asks for a pen of at least 4000 / 20 = 200, which limits the strokes needed
    // to fill it to about 20. The largest size in the table decides, and the pen never gets
    // narrower than the file made it.
    for (const Sizes& sizes : job_parameters().sizes)
        for (const auto row : size_rows)
            width = std::max(width, std::abs(sizes.*row) / most_passes);
    // Buses and junctions are filled with the pen too, but their sizes are in the circuit's
    // header, which a job without a schematic lacks.
    if (job().circuit)
        width = std::max({width, job().circuit->header.bus_width / most_passes,
                          job().circuit->header.junction_size / most_passes});
    return settings;
}

void write_outputs()
{
    // If no settings can be made for the job's sizes, only the photoplots are left out and the
    // other outputs still run.
    if (Result<PhotoplotSettings> settings = photo_settings_for_sizes(job_parameters(), 0)) {
        settings->layer_plot.fill(true);
        settings->plot_profile = settings->plot_keepouts = settings->plot_targets = true;
        photoplot_job(*settings);
    }
    pen_plot_job(settings_with_fitting_pen());
    std::ignore = drill_emit(job());
    drill_write_tool_info(job(), {});
    if (const auto polygon = rout_collect_polygon(job().profile))
        std::ignore = rout_emit(*polygon, job_parameters());
    spice_netlist(job(), {});
    // Each layer is written twice, with artwork_at_width off and then on.
    for (const bool at_width : {false, true})
        for (int layer = 0; layer < layer_count; ++layer)
            dxf_layer_text(job(), layer, {.artwork_at_width = at_width});
    dxf_profile_text(job(), {});
    export_job_to_specctra();
}

void digitise()
{
    Progress unseen;
    // Comes first because the later calls work from the same parameters, among them
    // dig_plane_layers.
    dig_correct_settings(job_parameters());
    std::ignore = dig_remaining_tracks(job(), job().trace_data, unseen);
    dig_partpads(job(), unseen);
    dig_tracks(job(), unseen);
    dig_power_planes(job(), dig_plane_layers(job_parameters()), unseen);
    for (const SilkContent content : {SilkContent::outlines, SilkContent::labels})
        mg_generate(job(), {.content = content, .layer = silk_layer, .label_height = label_height}, agree);
}

void edit_lists()
{
    // The editor works on a copy, and only the parts, nets and names it hands back are stored in
    // the open job. Anything else it does to the copy is lost.
    Design copy = job();
    list_editor::Lists lists{copy, false, {agree, [](const auto&) { return std::nullopt; }}};
    lists.report_errors();
    lists.unused_pins_report();
    list_editor::EditedLists edited = lists.finish();
    // Runs while job() still holds the nets from before the edit, and must finish before
    // edited.nets is stored below.
    pw_carry_over_netcodes(edited.nets);
    job().parts = edited.parts;
    job().nets = edited.nets;
    job().names = edited.names;
}

void reconstruct_net_codes()
{
    // Reconstruction is tried on a copy, so the steps that follow still get the job's own net
    // codes.
    Design copy = job();
    CheckProgress unseen;
    std::ignore = anf_reconstruct(copy, unseen);
}

} // namespace

void check_job()
{
    CheckProgress unseen;
    chk_angle_check(AllowedAngles::right_angles_and_45);
    // Connectivity is checked only if the clearance check reports that it went through.
    if (chk_clearance_check(clearance, agree, unseen))
        std::ignore = chk_connectivity_check(unseen);
}

void save_and_reopen_job()
{
    const std::string path = scratch_path("saved.t2");
    // A refused save ends the test without a fault, and no file left by an earlier call is read in
    // its place.
    if (!write_design_file(path, job()))
        return;
    // Only the status is kept. The design that was read is dropped, and the open job stays as it
    // was.
    const Result<> reopened = read_design_file(path).status;
    require(static_cast<bool>(reopened), "A saved job does not open: " + reopened.reason());
}

void photoplot_job(const PhotoplotSettings& settings)
{
    for (const PhotoplotType type : {PhotoplotType::artwork_layers, PhotoplotType::solder_mask}) {
        const Photoplot plot{settings, type, job_parameters().drill_metric};
        // If apertures can't be assigned for this type of plot, it is skipped and the loop goes on
        // to the next.
        if (const auto apertures = photo_assign_dcodes(job(), plot))
            photo_plot_board(job(), plot, *apertures);
    }
    photo_write_dcode_table(settings, {}, job_parameters().drill_metric);
}

void pen_plot_job(const PenPlotSettings& settings)
{
    pen_plot_artwork(job(), settings);
    pen_plot_drill_drawing(job(), settings, job_parameters().drill_metric);
    if (job().circuit)
        std::ignore = pen_plot_circuit(job(), settings);
}

void export_job_to_specctra()
{
    CctStatusBox unseen;
    CctReport report{CctReport::Direction::to_router, unseen};
    if (const auto files = cct_work_files(job().cct, scratch_path("")))
        std::ignore = cct_export(*files, "2.6", report);
}

void use_job()
{
    // Here a refusal is a fault, unlike in save_and_reopen_job, since nothing has changed the job
    // since it was loaded.
    const Result<> saved = write_design_file(scratch_path("saved.t2"), job());
    require(static_cast<bool>(saved), "A job that loaded cannot be saved: " + saved.reason());
    draw_job();
    check_job();
    write_outputs();
    reconstruct_net_codes();
    // From here on the job is changed: first the profile, then the artwork, then the lists.
    // Drawing, checks and outputs are done by now, so they have seen it as it was loaded.
    job().profile = prof_chain_all(job().profile);
    digitise();
    edit_lists();
    save_and_reopen_job();
    if (Progress unseen; job().circuit)
        circomp_compile(unseen);
    // The second round shows whether the job can still be reopened after the compiler has run.
    save_and_reopen_job();
}

} // namespace tessel::fuzz
