/*
 * Runs the editor of a single outline. `ol_editor_run` prepares the screen and the pads and starts
 * an `OutlineEditor`, whose library editor calls a group of modes for graphics, texts or pins. A
 * mode takes clicks until some other command comes, and returns that command to its group.
 * Graphics and texts are edited in the library editor's block, but pads are changed directly in
 * the outline record and drawn through a callback, so each pin mode asks for a redraw itself. New
 * sizes and styles come from the bar.
 */
#include "lists/outlines/ui/outline_editor.h"

#include "database/job.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/library/library_editor.h"
#include "lists/outlines/outline_edits.h"
#include "lists/outlines/ui/outline_bar.h"
#include "platform/scope_exit.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_screen.h"

namespace tessel {
namespace {

// The callbacks given to the library editor and to the command hooks hold `this`, so an object has
// to stay where it was built.
class OutlineEditor {
public:
    OutlineEditor(OutlineRecord& outline, std::function<void()> edit_properties);
    Command run();

private:
    // Clicks are positions in the workarea, while pads are stored relative to the datum, so a
    // click is converted here before it is compared with a pad or stored in one.
    Point offset_of(Point at) const { return at - editor_.datum(); }
    bool ol_outline_has_pins() const { return !outline_.pads.empty(); }
    void draw_pads() const;

    Command outline_group();
    Command text_group();
    Command pins_group();

    Command change_width_mode();
    Command add_pins_mode();
    Command delete_pins_mode();
    Command move_pins_mode();
    Command change_pins_mode();
    ViewInput wait_with_pad_marked(int index);

    OutlineRecord& outline_;
    // The pad drawn in green while its new position is awaited, and empty at other times.
    std::optional<int> marked_pad_;
    OutlineEditorBar bar_;
    CommandHooks hooks_;
    // Declared last, so that the members its callbacks use are built before it and destroyed after
    // it.
    LibraryEditor editor_;
};

// Pads are no part of the graphics, so the library editor gets callbacks for drawing them,
// shifting them and snapping the grid to them. The snap works on offsets, so the datum is taken
// off the click and added to the result again.
OutlineEditor::OutlineEditor(OutlineRecord& outline, std::function<void()> edit_properties)
    : outline_(outline),
      editor_(
          {.draw = [this] { draw_pads(); },
           .shift_offsets = [this](Point shift) { ol_shift_pads(outline_, shift); },
           .edit_properties = std::move(edit_properties),
           .shows_widths = true,
           .snap_grid_origin =
               [this](Point at) { return editor_.datum() + ol_snap_grid_origin(outline_, offset_of(at)); }})
{
    mod_default_layer_colours(job_parameters(), true);
    // These three work on a pad that exists, so they depend on there being one. Adding is left
    // out, or an empty outline could never get its first pad.
    for (const Command command :
         {Command::outline_pin_delete, Command::outline_pin_move, Command::outline_pin_change_style})
        hooks_.enable_when(command, [this] { return ol_outline_has_pins(); });
}

Command OutlineEditor::run()
{
    return editor_.run(outline_.graphics,
                       {{Command::group_outline, {}, [this] { return outline_group(); }},
                        {Command::group_outline_text, {}, [this] { return text_group(); }},
                        {Command::group_outline_pins, {}, [this] { return pins_group(); }}});
}

void OutlineEditor::draw_pads() const
{
    for (int index = 0; index < outline_.pad_count(); ++index) {
        const OutlinePad& pad = outline_.pads[index];
        // The layer is used as an index into the layer colours below, so a pad without a real
        // layer must be passed over.
        if (pad.layer >= layer_count)
            continue;
        const Item item = make_pad(pad.style.kind, pad.style.size_index, editor_.datum() + pad.offset);
        // While no pad is marked, the comparison with the empty optional is false for each index,
        // and all pads get their layer's colour.
        view_draw_item_coloured(item, index == marked_pad_
                                          ? mod_colours().green
                                          : job_parameters().layer_colours[pad.layer].colour);
        // The holes are drawn after the pad, which would otherwise cover them.
        if (pad.layer == drilled_layer)
            view_draw_holes(item);
    }
}

Command OutlineEditor::outline_group()
{
    using enum Command;
    ModeTable modes = lib_outline_modes(
        {outline_add_line, outline_add_circle, outline_add_arc, outline_delete_line, outline_add_point,
         outline_delete_point, outline_move_point, outline_adjust_arc},
        [this] { return bar_.line_width(); },
        [this](const Item& item) { bar_.show_line_width(item.size_index); });
    // Changing the width isn't among the modes that `lib_outline_modes` is asked for, so it is
    // added to the table here.
    modes.push_back({outline_change_width, "OUTLIN:SETSIZE", [this] { return change_width_mode(); }});
    return run_group(modes);
}

Command OutlineEditor::change_width_mode()
{
    return for_each_pick(
        "Click on outline features to reset size",
        [](Point at) { return pick_feature(LibraryEditor::block, at, PickKinds::lines); },
        [this](const PickHit& hit) {
            // The width is read from the bar for each picked line, so the user can alter it
            // between two clicks without leaving the mode.
            view_edit_item(hit.block, hit.item, [this](Item& item) { item.size_index = bar_.line_width(); });
        });
}

Command OutlineEditor::text_group()
{
    const EntryTarget texts{[] { return LibraryEditor::block; }, [this] { return bar_.text_line_size(); }};
    // Adding gets the height as it is when the mode starts, while resizing gets the function
    // itself and can ask again. The modes refer to these two locals, which live until `run_group`
    // returns.
    const auto height = [this] { return bar_.text_height(); };
    return run_group({
        {Command::outline_text_add, "TEXT:ADD", [&] { return rb_enter_text(texts, height()); }},
        {Command::outline_text_rotate, "TEXT:ROTATE", [&] { return rotate_text_mode(texts); }},
        {Command::outline_text_move, "TEXT:MOVE", [&] { return move_text_mode(texts); }},
        {Command::outline_text_delete, "TEXT:DELETE", [&] { return delete_text_mode(texts); }},
        {Command::outline_text_change_size, "TEXT:CHANGE", [&] { return resize_text_mode(texts, height); }},
    });
}

Command OutlineEditor::pins_group()
{
    return run_group({
        {Command::outline_pin_add, "PINS:ADD", [this] { return add_pins_mode(); }},
        {Command::outline_pin_delete, "PINS:DELETE", [this] { return delete_pins_mode(); }},
        {Command::outline_pin_move, "PINS:MOVE", [this] { return move_pins_mode(); }},
        {Command::outline_pin_change_style, "PINS:CHANGE", [this] { return change_pins_mode(); }},
    });
}

Command OutlineEditor::add_pins_mode()
{
    for (;;) {
        // A full outline doesn't end the mode. The prompt is emptied, and each further click only
        // brings up the error until another command is given.
        const bool full = outline_.pad_count() >= max_outline_pads;
        // Pins count from 1 and indexes from 0, so with 8 pads in the list the next one is pin 9.
        ui_show_prompt(full ? "" : strprintf("Select position for pin %d", outline_.pad_count() + 1));
        const ViewInput input = view_wait_input();
        if (!input.clicked())
            return input.command;
        if (full) {
            show_error("Maximum 255 pins already placed");
        } else {
            // The bar is read at each click, so a layer, size or style changed in between applies
            // from the next pin on.
            outline_.pads.push_back(bar_.pad_at(offset_of(input.at)));
            view_redraw();
        }
    }
}

/// Only the last pad can go, since a pad's place in the list is its pin number.
Command OutlineEditor::delete_pins_mode()
{
    ui_show_prompt("Click on pins to be deleted");
    while (ol_outline_has_pins()) {
        ui_show_prompt(strprintf("Click  in workarea to delete pin %d", outline_.pad_count()));
        if (const ViewInput input = view_wait_input(); !input.clicked())
            return input.command;
        // Where the click fell doesn't matter. With three pads, three clicks delete pins 3, 2 and
        // 1, and then the loop ends.
        outline_.pads.pop_back();
        view_redraw();
    }
    // The mode ends by itself once no pad is left, without a command to follow.
    return Command::none;
}

Command OutlineEditor::move_pins_mode()
{
    const auto move = [this](int index) {
        // The bar takes on the look of the picked pad, so pins added afterwards match it.
        bar_.show_pad(outline_.pads[index]);
        ui_show_prompt(strprintf("Select new position for pin %d", index + 1));
        const ViewInput input = wait_with_pad_marked(index);
        // Only a left click moves the pad. Any other input leaves it in place, and its command is
        // passed on.
        if (input.left())
            outline_.pads[index].offset = offset_of(input.at);
        // Needed even when the pad hasn't moved, since it is still on the screen in green.
        view_redraw();
        return input.command;
    };
    return for_each_pick(
        "Select pin to be moved", [this](Point at) { return ol_pick_pad(outline_, offset_of(at)); }, move);
}

ViewInput OutlineEditor::wait_with_pad_marked(int index)
{
    // The mark lasts only for the wait and is put back on return, after the last redraw here, so
    // the caller has to redraw to make the green go.
    const ScopedValue marked{marked_pad_, std::optional{index}};
    view_redraw();
    return view_wait_input();
}

Command OutlineEditor::change_pins_mode()
{
    return for_each_click("Select pins to set new size & style", [this](Point at) {
        if (const auto index = ol_pick_pad(outline_, offset_of(at))) {
            // The pad is made anew from the bar, so its layer changes along with its size and
            // style. Its offset and its place in the list, and so its pin number, stay.
            outline_.pads[*index] = bar_.pad_at(outline_.pads[*index].offset);
            view_redraw();
        }
    });
}

} // namespace

Command ol_editor_run(OutlineRecord& outline, std::function<void()> edit_properties)
{
    mod_set_menu(MenuId::outline_editor);
    ui_set_toolbar(ToolbarId::outline_editor);
    mod_set_mode(ModeWord::outline_editor);
    // This has to come before the editor starts, because the pin modes take the length of the list
    // as the last pin number. Of five entries with the last two unused three remain, so the next
    // pin added is 4 and the first one deleted is 3.
    ol_drop_unused_tail(outline);
    return OutlineEditor{outline, std::move(edit_properties)}.run();
}

} // namespace tessel
