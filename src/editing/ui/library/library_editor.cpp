/*
 * Runs an editing session on the graphics of one library record. They are copied into a block and
 * shifted by the datum, edited there through the mode table, and finally shifted back and handed
 * to the caller. The datum links the block's view coordinates with the record's relative ones, so
 * moving it has to adjust everything that is stored relative to it.
 */
#include "editing/ui/library/library_editor.h"

#include "database/item_transform.h"
#include "database/job.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/view.h"
#include "graphics/drawing.h"
#include "shell/module_screen.h"
#include "shell/view.h"

namespace tessel {
namespace {

void restore_display_flags(bool with_widths)
{
    const SavedDisplayFlags& display = job_parameters().display;
    CTessel2View& view = ui_active_view();
    view.SetXYReadout(display.xy_readout);
    // An editor without widths always starts with both flags off, whatever the job has saved.
    view.SetLinesAtWidth(with_widths && display.lines_at_width);
    view.SetShowDrillHoles(with_widths && display.drill_holes);
}

void keep_display_flags(bool with_widths)
{
    SavedDisplayFlags& display = job_parameters().display;
    const CTessel2View& view = ui_active_view();
    display.xy_readout = view.GetXYReadout();
    // Without this test, the flags forced off for an editor that shows no widths would replace the
    // saved choice.
    if (with_widths) {
        display.lines_at_width = view.GetLinesAtWidth();
        display.drill_holes = view.GetShowDrillHoles();
    }
}

} // namespace

LibraryEditor::LibraryEditor(Setup setup)
    : setup_(std::move(setup)), scope_({.redraw = [this] { redraw(); },
                                        .view = datum_view_rules([this] { return datum_; }),
                                        .snap_datum = setup_.snap_grid_origin})
{
    // The datum starts on the whole grid step nearest the world's centre, with the grid taken at
    // the home zoom. The scope's callbacks read datum_ at each call, so they follow this and later
    // changes.
    datum_ = grid_at_zoom(view_rules().home().zoom).nearest(world_centre, GridStep::whole);
    data_set_blocks().first_layer = block;
    block_colour(block) = mod_colours().red;
    font_set_label_orient(0);
    hooks_.on(Command::properties, setup_.edit_properties);
}

Command LibraryEditor::run(ItemList& graphics, ModeTable groups)
{
    items(block) = graphics;
    // With the datum at (1000, 1000), a point stored as (50, -20) is edited at (1050, 980).
    geo_move_items(items(block), datum_);
    restore_display_flags(setup_.shows_widths);
    view_full();
    grid_toggle();

    groups.push_back({Command::set_datum, "EDIT:DATUM", [this] { return set_datum_mode(); }});
    const Command ending = run_editor(groups, {Command::create, Command::open, Command::close});

    keep_display_flags(setup_.shows_widths);
    graphics = std::exchange(items(block), {});
    // Subtracts the datum as it is now, not as it was at the start. If it moved from x 1000 to
    // 1010, an untouched point at 1050 goes back as 40 instead of 50.
    geo_move_items(graphics, -datum_);
    return ending;
}

void LibraryEditor::redraw() const
{
    mod_clear_view();
    // One flag of the view decides both track widths and pad filling, and is read again at each
    // redraw.
    view_set_draw_style(ui_active_view().GetLinesAtWidth());
    view_set_block_colour(block);
    view_draw_items(items(block));
    // The record's other parts go over its graphics, and the datum mark is drawn last so that
    // nothing here covers it.
    setup_.draw();
    grid_refresh();
    graf_select_colour(mod_colours().blue);
    view_draw_datum(datum_);
}

Command LibraryEditor::set_datum_mode()
{
    return for_each_click("Click at required new datum position", [this](Point at) {
        // The shift is old minus new, so it must be taken before datum_ changes. Moving from x
        // 1000 to 1010 shifts an offset of 50 to 40, which is still 1050 in the view. The graphics
        // need no shift, as they are held in view coordinates.
        setup_.shift_offsets(datum_ - at);
        datum_ = at;
        view_pan_to(datum_);
    });
}

ModeTable lib_outline_modes(const OutlineMenuCommands& commands, std::function<int()> size_index,
                            std::function<void(const Item&)> on_pick)
{
    // The callbacks are kept for use while the modes run, so whatever they refer to must live at
    // least as long as the returned table.
    const ShapeEditing shapes{.target = {[] { return LibraryEditor::block; }, std::move(size_index)},
                              .delete_prompt = "Click an outline feature to be deleted",
                              .vertices = PickKinds::lines,
                              .delete_tries_vertex_first = true,
                              .on_pick = std::move(on_pick)};
    return shape_modes(shapes, {.add_line = {commands.add_line, "OUTLIN:LINE"},
                                .add_circle = {commands.add_circle, "OUTLIN:CIRCLE"},
                                .add_arc = {commands.add_arc, "OUTLIN:ARC"},
                                .delete_feature = {commands.delete_line, "OUTLIN:DELETE"},
                                .add_point = {commands.add_point, "OUTLIN:ADDPNT"},
                                .delete_point = {commands.delete_point, "OUTLIN:DELPNT"},
                                .move_point = {commands.move_point, "OUTLIN:MOVPNT"},
                                .adjust_arc = {commands.adjust_arc, "OUTLIN:ADJARC"}});
}

} // namespace tessel
