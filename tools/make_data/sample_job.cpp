// Takes the sample board from an empty job to routed artwork, with the logic behind the program's own
// commands.
#include "database/checkout.h"
#include "database/files/master_files.h"
#include "database/item_survey.h"
#include "database/job.h"
#include "editing/viewport.h"
#include "geometry/font_file.h"
#include "graphics/colours.h"
#include "layout/digitiser/part_pads.h"
#include "layout/digitiser/tracks.h"
#include "layout/placement/ui/colours.h"
#include "layout/silk/silk_screen.h"
#include "make_data/makers.h"
#include "make_data/sample_board.h"
#include "platform/files.h"
#include "routing/ripup/routing_run.h"
#include "schematic/compiler/compiler.h"
#include "schematic/editor/allocation.h"
#include "schematic/editor/master_devices.h"
#include "schematic/editor/signal_names.h"
#include "schematic/editor/symbols.h"
#include "schematic/editor/tray.h"
#include "schematic/editor/wire_entry.h"
#include "shell/module_screen.h"

#include <algorithm>

namespace tessel {
namespace {

using namespace circuit_editor;

constexpr int silk_layer = 3;
constexpr int silk_size_index = 2;
constexpr int label_height = 60;

/// The view areas of the artwork editor and of placement in a window of the program's first size.
constexpr Point artwork_view_area{800, 690};
constexpr Point placement_view_area{1280, 690};

Result<> start_job(const std::string& masters)
{
    // Both master files are read before the new job is begun, so a failure in either leaves the
    // current job as it was.
    const auto parameters = par_load(join_path(masters, "master.spc"));
    if (!parameters)
        return parameters.failure();
    const auto outlines = lib_ol_load(join_path(masters, "master.olb"));
    if (!outlines)
        return outlines.failure();
    job_new(par_builtin_defaults(*parameters));
    // This has to follow job_new, which would otherwise begin the job after its outlines had been
    // put in.
    job().outlines = *outlines;
    return {};
}

Result<> place_symbols(Schematic& schematic, const std::string& masters)
{
    MasterDevices devices{masters};
    for (const sample_board::Symbol& wanted : sample_board::symbols) {
        const TrayEntry entry{wanted.device};
        // The device goes into the schematic's own library, from which the symbol is then placed.
        // A name that can't be imported ends the whole run, so the tables and the master library
        // have to agree.
        const auto device = devices.import(schematic.library, entry, {});
        if (!device)
            return Failure{"There is no device " + wanted.device};
        add_to_tray(schematic, entry);
        CircuitSymbol& symbol = place_symbol(schematic, *device, wanted.at);
        symbol.orientation = wanted.orientation;
        // An empty text in the table means that the device's default value stands, so it must not
        // be set as a value.
        if (!wanted.value.empty())
            set_symbol_value(schematic, symbol, wanted.value);
    }
    return {};
}

Result<> draw_wires(Schematic& schematic)
{
    for (const std::vector<Point>& points : sample_board::wires) {
        // The first point only says where the wire begins, and there must be something there to
        // begin on. That is why the symbols are placed before any wire is drawn, and why the
        // table's order is kept.
        auto entry = WireEntry::begin(schematic, points.front(), unit_zoom);
        if (!entry)
            return Failure{"A wire starts on nothing"};
        // The first point has been used by begin, so only the rest are added. Nothing is kept of
        // the wire until commit.
        for (const Point at : std::span{points}.subspan(1))
            entry->add({.at = at, .zoom = unit_zoom, .wire_lock = false});
        entry->commit();
    }
    for (const sample_board::SignalName& name : sample_board::signal_names) {
        // Names are looked up by position, so all wires have to be drawn by now. A name may occur
        // more than once: "QA" goes on the wire at {6200, 4700} and on a separate one at {1700,
        // 2300}.
        const auto hit = pick_segment(schematic.wires(), name.on_wire);
        if (!hit)
            return Failure{"The name " + name.text + " is on no wire"};
        name_wire(schematic, hit->item, name.text, name.on_wire, std::identity{});
    }
    return {};
}

Schematic titled_sheet()
{
    constexpr int a5_sheet = 5;
    constexpr int green = 1;
    Schematic schematic{.circuit{.header = new_circuit_header()}};
    CircuitHeader& header = schematic.circuit.header;
    header.page_sizes.fill(a5_sheet);
    header.colours.non_electrical = green;
    header.view = {.saved = true, .zoom = 4, .page = 1, .origin = {400, 1200}};
    schematic.graphics() = {marked_new(make_text(0, {6900, 2000}, 220, 0, "BEACON")),
                            marked_new(make_text(0, {6900, 1750}, 90, 0, "A light that goes round"))};
    return schematic;
}

Result<> draw_circuit(const std::string& masters)
{
    Schematic schematic = titled_sheet();
    Progress unseen;
    // Each step builds on the one before: wires start on the terminals of placed symbols, and
    // allocation covers the finished sheet. A failure returns before the check-in, so the job
    // never receives half a circuit.
    if (const auto placed = place_symbols(schematic, masters); !placed)
        return placed;
    if (const auto wired = draw_wires(schematic); !wired)
        return wired;
    if (const auto allocated = cir_auto_alloc_all(schematic, unseen); !allocated)
        return allocated;
    // The compiler is handed no schematic, so the devices and the circuit have to be checked into
    // the job before it runs.
    job_checkin_devices(schematic.library);
    job_checkin_circuit(schematic.circuit);
    if (const CompileOutcome outcome = circomp_compile(unseen); outcome.fault != CompileFault::none)
        return Failure{outcome.fault_text};
    return {};
}

Result<> place_parts()
{
    job().profile = {marked_new(make_track(profile_outline_index, sample_board::profile))};
    // The loop goes over the job's parts, not over the table. A part without an entry is a
    // failure, while an entry without a part goes unnoticed.
    for (PartRecord& part : job().parts) {
        const std::string reference = job_part_ref_text(job_parameters().prefixes, part.ref);
        const auto place = std::ranges::find(sample_board::parts, reference, &sample_board::Part::reference);
        if (place == sample_board::parts.end())
            return Failure{reference + " has no place"};
        part.position = place->at;
        part.rotation = place->orientation;
        part.placed = true;
    }
    return {};
}

Result<> route_board()
{
    Progress unseen;
    // The power size is set before the pads and tracks are digitised and the router runs, so that
    // it is in force for all of them.
    job_parameters().power_size_index = sample_board::power_size_index;
    dig_partpads(job(), unseen);
    dig_tracks(job(), unseen);
    ripup::SrHost host;
    const auto results = ripup::route_design(job(), host);
    if (!results)
        return results.failure();
    // A run can succeed and still leave connections open. That counts as a failure here, and it is
    // checked before the results are saved to the job.
    if (!results->unrouted.empty())
        return Failure{"The router left connections open"};
    ripup::save_routing_results(*results);
    return {};
}

void write_silk_screen()
{
    // Agrees to every question, as nobody is there to answer when the sample is made.
    const AskUser agree = [](const UserQuestion&) { return true; };
    for (const SilkContent content : {SilkContent::outlines, SilkContent::labels})
        mg_generate(job(), {content, false, silk_layer, label_height, silk_size_index}, agree);

    ItemList& silk = job().layers[silk_layer];
    for (const sample_board::Part& part : sample_board::parts) {
        // A label is found by its text, which is the part's reference, and the first match is
        // moved. For "J1" that is 200 along y. A part without a label is passed over, and most
        // shifts are zero.
        if (const auto label = std::ranges::find(silk, part.reference, &Item::text); label != silk.end())
            label->points.front() += part.label_shift;
    }
    // Counted after the silk screen is drawn, so that its items are included.
    job_parameters().size_usage = item_size_usage(job().layers);
    job_parameters().display.part_labels = false; // They would lie over those of the silk screen.
}

/// What the editors set on a first visit, so that a look at the sample changes nothing that Close Job would
/// ask to save: the shipped colours of the layers and of placement, and a view of the board in each editor.
Result<> set_display(const std::string& shipped_folder)
{
    // The reader would otherwise say what is wrong in a box, which needs a window.
    const std::string colour_file = join_path(shipped_folder, "Data/coldefs.txt");
    if (!file_exists(colour_file))
        return Failure{"There is no " + colour_file};
    if (!col_read_defs(colour_file))
        return Failure{"The colours can't be read"};
    JobParameters& parameters = job_parameters();
    mod_default_layer_colours(parameters, false);
    // The placement colours are loaded from the same parameters that they are stored in, after the
    // layer colours have been set there.
    placement::lay_store_colours(placement::lay_load_colours(parameters), parameters);
    // Both views are worked out from the board's profile, so the parts stage, which draws it, must
    // have run.
    parameters.artwork_view = view_home_extents(job().profile, artwork_view_area);
    parameters.placement_view = view_home_extents(job().profile, placement_view_area);
    parameters.artwork_view_saved = parameters.placement_view_saved = true;
    return {};
}

} // namespace

Result<> make_sample_job(const std::string& shipped_folder)
{
    const std::string masters = join_path(shipped_folder, "Wint2Masters");
    const std::string samples = join_path(shipped_folder, "SampleDesigns");
    // The order is binding: the circuit needs the job, placing needs the parts that compiling
    // makes, and routing needs them placed. Each stage returns a result, so one loop can stop at
    // the first failure.
    const std::function<Result<>()> stages[] = {
        [&] { return font_load_file(join_path(shipped_folder, "Data/vfont.vff")); },
        [&] { return start_job(masters); },
        [&] { return draw_circuit(masters); },
        place_parts,
        route_board,
        [&] { return make_folders(samples); },
    };
    for (const auto& stage : stages) {
        if (const auto done = stage(); !done)
            return done;
    }
    write_silk_screen();
    if (const auto shown = set_display(shipped_folder); !shown)
        return shown;
    // Saving comes last, so a failure in any earlier step leaves no new sample file behind.
    return job_save_design(join_path(samples, sample_board::file_name));
}

} // namespace tessel
