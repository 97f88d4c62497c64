// The targets for design files, the predecessor's jobs, the master files and macros.
#include "database/files/design_file.h"
#include "database/files/master_files.h"
#include "database/item_survey.h"
#include "database/job.h"
#include "database/predecessor/job_import.h"
#include "fuzz/job_use.h"
#include "fuzz/targets.h"
#include "fuzz/workbench.h"
#include "routing/grid_router/passes.h"
#include "routing/ripup/routing_run.h"
#include "schematic/common/circuit_devices.h"
#include "schematic/editor/allocation.h"
#include "schematic/editor/macro_file.h"
#include "schematic/editor/region.h"
#include "schematic/editor/symbols.h"

#include <ranges>
#include <tuple>

namespace tessel::fuzz {
namespace {

using circuit_editor::Schematic;

// Feeds raw bytes to the readers of designs, older jobs, parameters, libraries and macros, and
// puts what loads to work. A target decodes its input, makes the result the open job, and then
// calls use_job, which works on that job rather than on an argument. Devices and macros first
// become a schematic and go through use_schematic, which builds the job around it. The routing
// target differs: it runs two routers one after the other, and saves and reopens the job after
// each.
constexpr Point somewhere{3000, 3000};

/// Stops a router before long, as a user would.
class Impatience : public Progress, public ripup::SrHost {
public:
    // The count drops before the test, so polls 1 to 100 answer no and poll 101, which brings it
    // to -1, is the first to answer yes. Later polls go on answering yes, so a router that asks
    // again is still told to stop.
    bool stop_requested() override { return --polls_left_ < 0; }
    // Both interfaces draw on the same counter, so a router may poll through either or both and
    // still gets 100 polls in total.
    ripup::Interruption sr_cb_poll_stop() override
    {
        return stop_requested() ? ripup::Interruption::stop_routing : ripup::Interruption::none;
    }

private:
    int polls_left_ = 100;
};

/// What a damaged file yields is opened too, as an unnamed job.
bool open_design(std::string_view bytes)
{
    // The test is on the blocks read, not on the status, so a file that breaks off after one good
    // block still becomes the open job.
    DesignReading reading = decode_design(bytes);
    if (reading.blocks_read > 0)
        job_adopt(std::move(reading.design));
    return reading.blocks_read > 0;
}

/// Millions of cells rightly take long, and would pass for a hang.
bool has_vast_grid(const Design& design)
{
    constexpr int most_cells_across = 500;
    // The extent starts from the board profile and grows to take in the items of each layer, since
    // tracks may lie outside the profile.
    Box extent = item_extent(design.profile);
    for (const ItemList& layer : design.layers)
        extent = extent.including(item_extent(layer));
    const auto too_fine = [&](int pitch) {
        // A longer side of 30000 with a pitch of 50 gives 600 cells and is too fine; a pitch of 60
        // gives 500 and passes. Testing for a positive pitch first also keeps a zero out of the
        // division.
        return pitch > 0 && std::max(extent.width(), extent.height()) / pitch > most_cells_across;
    };
    const RouterParameters& router = design.parameters.router;
    return too_fine(design.parameters.autorouter.resolution) || too_fine(router.signal_memory.pitch) ||
           std::ranges::any_of(router.pass_records, [&](const std::vector<RouterPassSettings>& passes) {
               return std::ranges::any_of(passes, too_fine, &RouterPassSettings::pitch);
           });
}

/// Where a library's generation can't be told, the length of the file picks the answer.
AskUser answer_for(std::string_view bytes)
{
    // The parity is worked out once and captured by value, so the callback doesn't hold on to the
    // input, and each question about one file gets the same answer.
    return [odd = bytes.size() % 2 != 0](const UserQuestion&) { return odd; };
}

void use_schematic(Schematic schematic)
{
    Progress unseen;
    // The result is dropped, so a schematic whose parts could not all be allocated is still used.
    std::ignore = cir_auto_alloc_all(schematic, unseen);
    job_adopt({.parameters = sample_design().parameters,
               .devices = std::move(schematic.library),
               .circuit = std::move(schematic.circuit)});
    use_job();
}

} // namespace

void design_file(std::string_view bytes)
{
    if (open_design(bytes))
        use_job();
}

void routing(std::string_view bytes)
{
    // The grid is measured on job(), which open_design has just filled, so the order of the two
    // tests matters.
    if (!open_design(bytes) || has_vast_grid(job()))
        return;
    // The grid router below works on the open job itself. This copy lets the second router start
    // from the board as it was loaded.
    const Design unrouted = job();
    Impatience at_grid_router;
    grid_router::ar_route_passes(grid_router::Board::of(job()), {}, at_grid_router);
    save_and_reopen_job();

    // A fresh counter is needed, because a spent one would stop this router at its first poll.
    Impatience at_ripup_router;
    if (const auto results = ripup::route_design(unrouted, at_ripup_router))
        ripup::save_routing_results(*results);
    save_and_reopen_job();
}

/// The input is the job's files in this order, with a mark between each two.
void predecessor_job(std::string_view bytes)
{
    constexpr std::string_view mark = "<next file>";
    for (const char* name : {"job.idx", "j01.spc", "j01.pwl", "j01.olb", "j01.art", "j01.anf", "j01.pro",
                             "j01.ndl", "j01.ncr"}) {
        // Without a further mark, find gives npos and substr takes all that is left.
        const std::string_view file = bytes.substr(0, bytes.find(mark));
        scratch_file(name, file);
        // The mark is 11 characters long. For "A<next file>B" the first pass removes 12
        // characters, and the second only the 1 that remains, where the minimum keeps the removal
        // within the view. The other seven files are then written empty, so none keeps its
        // contents from an earlier input.
        bytes.remove_prefix(std::min(file.size() + mark.size(), bytes.size()));
    }
    const auto index = read_predecessor_index(scratch_path("job.idx"));
    require(index && !index->empty(), "The index lacks the job");
    // Only the first job in the index is imported.
    job_import_dos(scratch_path(""), index->front().number, index->front().name);
    use_job();
}

void master_parameters(std::string_view bytes)
{
    const Result<JobParameters> master = decode_master_parameters(bytes);
    if (!master)
        return;
    // The sample goes in first, since adopting it afterwards would replace the parameters set on
    // the next line.
    job_adopt(sample_design());
    job_parameters() = par_builtin_defaults(*master);
    use_job();
}

void outline_library(std::string_view bytes)
{
    const auto library = lib_ol_load(scratch_file("master.olb", bytes), answer_for(bytes));
    if (!library)
        return;
    job_adopt({.parameters = sample_design().parameters, .outlines = *library});
    for (int number = 1; const OutlineRecord& outline : *library) {
        // Each outline gets a part of its own at the same point, and the remainder by 8 takes the
        // parts through the rotations 0 to 7.
        job().parts.push_back({.ref{1, number},
                               .outline = outline.name,
                               .position = somewhere,
                               .rotation = number % 8,
                               .placed = true});
        // After max_part_number the remainder is 0 and the count returns to 1, so numbers stay in
        // range, though a longer library repeats them.
        number = number % max_part_number + 1;
    }
    use_job();
}

void device_library(std::string_view bytes)
{
    const auto library = lib_dev_load(scratch_file("defndl.v00", bytes), answer_for(bytes));
    if (!library)
        return;
    Schematic schematic{{.header = new_circuit_header()}, *library};
    for (int device = 0; device < std::ssize(*library); ++device) {
        // Each device is placed twice, once as it is and once rotated, so both forms reach the
        // later steps.
        place_symbol(schematic, device, somewhere);
        rotate_symbol(schematic, place_symbol(schematic, device, somewhere + somewhere));
    }
    use_schematic(std::move(schematic));
}

void macro(std::string_view bytes)
{
    const auto loaded = circuit_editor::macro_from_bytes(bytes);
    if (!loaded)
        return;
    // The schematic starts with nothing but a new header, so its contents come from the macro.
    Schematic schematic{{.header = new_circuit_header()}};
    paste_cut_out(schematic, loaded->contents, {});
    use_schematic(std::move(schematic));
}

} // namespace tessel::fuzz
