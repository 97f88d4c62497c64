// Draws the open job as its three editors would.
#include "database/board_checkout.h"
#include "database/job.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/view.h"
#include "fuzz/job_use.h"
#include "graphics/printing.h"
#include "layout/placement/power_nets.h"
#include "layout/placement/preparation.h"
#include "layout/placement/ui/editor.h"
#include "layout/placement/ui/picture.h"
#include "schematic/common/circuit_devices.h"
#include "schematic/common/sheet.h"
#include "schematic/editor/ui/page_drawing.h"
#include "shell/view.h"

#include <QPainter>
#include <QPicture>

namespace tessel::fuzz {
namespace {

// Draws at the origin and zoom stored in the job, which may be any that the file held, and then
// through view_full.
void draw_in_both_views(const SavedView& saved)
{
    view_set_current(saved);
    view_redraw();
    view_full();
}

void print(const PrintSetup& setup)
{
    // A QPicture records the painting, so no printer is needed. It is declared before the painter,
    // which therefore ends before the picture is destroyed.
    QPicture page;
    QPainter painter{&page};
    graf_begin_print(painter, setup);
}

void draw_artwork()
{
    const EditorScope editor{artwork_display_setup()};
    view_init_artwork();
    // The job's display flags are put back before the drawing that depends on them.
    view_restore_display_flags();
    view_full();
    view_draw_error_flags();
    const ArtworkPrintSettings& settings = job_parameters().artwork_print;
    print({.rotate = settings.rotate, .mirror = settings.mirror, .scale = settings.scale});
}

void draw_placement()
{
    // A board that cannot be prepared ends only the placement drawing; draw_job still goes on to
    // the schematic.
    Result<placement::PlacementState> state = placement::lay_prepare(job());
    if (!state)
        return;
    placement::PlacementEditor editor{*std::move(state)};
    placement::lay_power_reconnect(editor.state, job_parameters());
    const placement::SwapData swap_data{editor.state, job().devices};
    // Parts for which no gates come back are passed over.
    for (int part = 0; part < editor.state.part_count(); ++part)
        if (const auto gates = swap_data.gates_like(part))
            placement::lay_swap_groups(*gates);
    editor.state.show_signals = editor.state.show_power = true;
    ui_active_view().SetShowPartPads(true);
    // The callback refers to `editor`, which is declared earlier and so outlives the scope.
    const EditorScope scope{{.redraw = [&] { lay_redraw(editor); }}};
    draw_in_both_views(job_parameters().placement_view);
}

void draw_schematic()
{
    if (!job().circuit)
        return;
    circuit_editor::Schematic schematic{*job().circuit, job().devices};
    // The page is drawn only once the circuit's devices are bound to the library.
    if (!cir_bind_devices(schematic.circuit, schematic.library))
        return;
    const CircuitHeader& header = schematic.circuit.header;
    // A stored page of 0 or less becomes 1; a stored 3 stays 3.
    schematic.page = std::max(header.view.page, 1);
    const JobParameters sizes = circuit_editor::drawing_sizes(header);
    // Both callbacks read the schematic when they are called, and `header` refers into it, so it
    // must outlive this scope.
    const EditorScope scope{
        {.redraw = [&] { draw_page_on_screen(schematic); },
         .view = sheet_view_rules([&] { return cir_sheet_frame(header, schematic.page); })}};
    view_set_sizes(sizes);
    draw_in_both_views({header.view.origin, header.view.zoom});
}

} // namespace

// The checkout comes before all three drawings. Each sets up its own editor scope and leaves it on
// return, so they take turns, and one that has nothing to draw does not stop the next.
void draw_job()
{
    job_checkout_board({.first_layer = 5, .routes = 21, .parts = 0, .nets = 1, .names = 2, .profile = 4});
    draw_artwork();
    draw_placement();
    draw_schematic();
}

} // namespace tessel::fuzz
