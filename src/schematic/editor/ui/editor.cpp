/*
 * Ties one visit to the schematic editor to the shared view, the printing hooks and the job.
 * Redraws requested through view_redraw come to cir_view_redraw, which draws the page on screen or
 * paper. While a mode edits the page's graphics in the shared block, that block is the newer copy,
 * and collect_graphics brings it back before the page is drawn or checked in.
 */
#include "schematic/editor/ui/editor.h"

#include "database/checkout.h"
#include "database/job.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/printing/editor_printing.h"
#include "editing/ui/region_modes.h"
#include "editing/ui/view.h"
#include "graphics/screen.h"
#include "platform/scope_exit.h"
#include "schematic/common/sheet.h"
#include "schematic/editor/ui/settings_dialogs.h"
#include "shell/module_screen.h"

namespace tessel::circuit_editor {

namespace {

/// F2 zooms out a level and then acts as space, so at the widest zoom it shows the whole sheet.
bool cir_view_key(KeyCode key)
{
    if (key != key_f2)
        return false;
    // At the lowest zoom this step is skipped, but the pan still happens and the key still counts
    // as handled.
    if (view_zoom() > view_rules().lowest_zoom())
        view_set_zoom(view_zoom() - 1);
    view_pan_to_cursor();
    return true;
}

} // namespace

Editor::Editor(Schematic opened, std::string master_folder)
    : schematic(std::move(opened)), masters(std::move(master_folder)),
      tray(schematic.circuit.tray, [this] { cir_tray_changed(); }),
      scope_({.redraw = [this] { cir_view_redraw(); },
              .view = sheet_view_rules([this] { return sheet_frame(); }),
              .on_key = cir_view_key})
{
    view_set_sizes(sizes_);
    hooks_.check_when(Command::tray_on_off, [this] { return tray.cir_tray_is_shown(); });
    hooks_.on(Command::print, [this] { print_circuit(schematic.page, cir_edit_print_features); });
}

void Editor::restore_view()
{
    // The stored page and zoom are not taken on trust: a page out of range becomes 1, and the zoom
    // is clamped to the limits.
    const CircuitView& view = schematic.circuit.header.view;
    if (!view.saved) {
        view_full();
        return;
    }
    // The page comes first, because the view rules ask sheet_frame for the frame of the current
    // page.
    go_to_page(view.page >= 1 && view.page <= circuit_page_count ? view.page : 1);
    view_set_current({view.origin, std::clamp(view.zoom, min_zoom, view_rules().highest_zoom)});
    view_redraw();
}

void Editor::remember_view()
{
    const SavedView view = view_current();
    schematic.circuit.header.view = {
        .saved = true, .zoom = view.zoom, .page = schematic.page, .origin = view.origin};
}

Box Editor::sheet_frame() const
{
    return cir_sheet_frame(schematic.circuit.header, schematic.page);
}

void Editor::go_to_page(int page)
{
    schematic.page = page;
    toolbar.SetPage(page);
}

void Editor::check_in()
{
    collect_graphics();
    job_checkin_circuit(schematic.circuit);
    job_checkin_devices(schematic.library);
}

// Copies the page's graphics into the block, runs the mode on them and copies the result back. The
// mode's next command is passed on unchanged.
Command Editor::with_graphics_in_block(const std::function<Command()>& mode)
{
    items(graphics_block) = schematic.graphics();
    block_colour(graphics_block) = editor_colour(schematic.circuit.header.colours.non_electrical);
    const ScopedValue in_block{graphics_in_block_, true};
    const Command next = mode();
    // Must run while in_block is alive, since collect_graphics does nothing once the flag is down.
    collect_graphics();
    view_redraw();
    return next;
}

// There is one slot for an overlay: a newer one replaces the one before, and the end of either
// empties it.
Editor::Overlay::Overlay(Editor& editor, std::function<void()> draw) : editor_(editor)
{
    editor_.overlay_ = std::move(draw);
    view_redraw();
}

Editor::Overlay::~Overlay()
{
    editor_.overlay_ = {};
    view_redraw();
}

void Editor::cir_tray_changed()
{
    // With nothing selected the name is empty, which clears the readout.
    toolbar.SetSymbol(tray.selection().value_or(TrayEntry{}).name);
}

void Editor::cir_view_redraw()
{
    // The page is drawn from the schematic, so edits made in the block have to be copied there
    // first.
    collect_graphics();
    sizes_ = drawing_sizes(schematic.circuit.header);
    view_set_draw_style(false);
    mod_clear_view();
    if (graf_is_printing()) {
        // The page number comes from the print run, not from the editor, and is kept within 1 to
        // circuit_page_count. Grid, region and overlay are left off paper.
        draw_page_on_paper(schematic, std::clamp(graf_print_page(), 1, circuit_page_count),
                           job_parameters().circuit_print);
        return;
    }
    draw_page_on_screen(schematic);
    grid_set_bounds(cir_sheet_work_area(schematic.circuit.header, schematic.page));
    grid_refresh();
    view_region_redraw();
    // Drawn last, so that it lies over the page.
    if (overlay_)
        overlay_();
}

void Editor::collect_graphics()
{
    // Outside with_graphics_in_block the block does not stand for this page, and copying it would
    // overwrite the page's graphics.
    if (graphics_in_block_)
        schematic.graphics() = items(graphics_block);
}

} // namespace tessel::circuit_editor
