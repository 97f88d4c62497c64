/*
 * Runs the editing of one device's symbol. dev_editor_run sets the menu, toolbar and mode word,
 * then builds a SymbolEditor, which hands LibraryEditor its callbacks and runs the command groups.
 * The modes change the device, the marked terminal, the turn or the swap group switch, and a
 * redraw then reads that state in draw. The graphics are turned in place in the block, while
 * terminals keep their unturned offsets and are turned as they are drawn or picked.
 */
#include "schematic/devices/ui/symbol_editor.h"

#include "database/item_transform.h"
#include "database/job.h"
#include "editing/ui/item_drawing.h"
#include "geometry/vector_font.h"
#include "graphics/drawing.h"
#include "graphics/screen.h"
#include "schematic/common/ui/symbol_drawing.h"
#include "schematic/devices/device_edits.h"
#include "schematic/devices/symbol_texts.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_screen.h"

namespace tessel {
namespace {

constexpr int symbol_size_index = 0;
constexpr int terminal_dot_size = 10;

Command outline_group()
{
    using enum Command;
    return run_group(
        lib_outline_modes({device_add_line, device_add_circle, device_add_arc, device_delete_line,
                           device_add_point, device_delete_point, device_move_point, device_adjust_arc},
                          [] { return symbol_size_index; }));
}

} // namespace

Command dev_editor_run(DeviceRecord& device, std::function<void()> edit_properties)
{
    mod_set_menu(MenuId::device_editor);
    ui_set_toolbar(ToolbarId::device_editor);
    mod_set_mode(ModeWord::device_editor);
    return SymbolEditor{device, std::move(edit_properties)}.run();
}

SymbolEditor::SymbolEditor(DeviceRecord& edited, std::function<void()> edit_properties)
    : device(edited), bar(edited), sizes_(job_parameters()),
      editor_({.draw = [this] { draw(); },
               .shift_offsets = [this](Point shift) { dev_shift_from_datum(device, shift); },
               .edit_properties =
                   [this, edit_properties = std::move(edit_properties)] {
                       edit_properties();
                       // The properties may have changed what the bar bases its free pin on, so
                       // the pin is looked at again before the redraw.
                       bar.reconsider_free_pin();
                       graf_invalidate();
                   }})
{
    // sizes_ is the editor's own copy, so the dot size reaches the view through view_set_sizes and
    // leaves the job's parameters as they were.
    sizes_.sizes[symbol_size_index].round_pad = terminal_dot_size;
    view_set_sizes(sizes_);
}

Command SymbolEditor::run()
{
    return editor_.run(
        device.graphics,
        {{Command::group_device_outline, {}, outline_group},
         {Command::group_terminals, {}, [this] { return dev_terminals_group(*this); }},
         {Command::group_device_text, {}, [this] { return dev_text_group(*this); }},
         {Command::group_pin_assignment, {}, [this] { return dev_pin_assignment_group(*this); }}});
}

void SymbolEditor::turn_to(int turns)
{
    // The items already stand at turns_, so they are turned by the difference alone: going from 1
    // to 3 turns them by 2, and going back to 0 from 1 passes -1. turns_ must be updated after
    // this step, not before.
    geo_orient_items(items(LibraryEditor::block), datum(), orientation_turns(turns - turns_));
    turns_ = orientation_turns(turns);
    font_set_label_orient(turns_);
    view_redraw();
}

void SymbolEditor::mark(int terminal)
{
    marked_terminal_ = terminal;
    view_redraw();
}

std::optional<int> SymbolEditor::pick_terminal(Point at) const
{
    // Terminal offsets are stored unturned, so the click is turned back by the shown turns before
    // it is compared with them.
    return dev_pick_terminal(device, geo_orient_offset({}, offset_of(at), orientation_turns(-turns_)));
}

ColourIndex SymbolEditor::terminal_colour(int terminal) const
{
    const NamedColours& colours = mod_colours();
    // The mark wins over the swap group colour, so a marked terminal is green in either display.
    if (terminal == marked_terminal_)
        return colours.green;
    const std::array<ColourIndex, terminal_type_count> by_swap_group{colours.white, colours.yellow,
                                                                     colours.cyan, colours.magenta};
    // With swap groups hidden, index 0 makes the terminal white. Otherwise its type is the index
    // and must be below terminal_type_count.
    return by_swap_group[shows_swap_groups ? device.terminals[terminal].type : 0];
}

void SymbolEditor::draw() const
{
    const ScopedDrawStyle dots{{.pads_filled = true}};
    for (int terminal = 0, count = dev_placed_count(device); terminal < count; ++terminal) {
        const Point at = datum() + dev_terminal_offset(device, terminal, turns_);
        view_draw_item_coloured(make_pad(ItemKind::round_pad, symbol_size_index, at),
                                terminal_colour(terminal));
    }
    for (auto [id, text] : dev_symbol_texts(device, symbol(), turns_)) {
        // For a pin text the id's index is the terminal's, which gives a pin's name and number the
        // colour of its dot.
        graf_select_colour(id.is_pin_text() ? terminal_colour(id.index) : mod_colours().white);
        text.centre += datum();
        cir_draw_text(text);
    }
    // The height is read through the pointer at each redraw, so a height changed in the meantime
    // shows at once.
    if (shown_text_height)
        rb_show_text_size(*shown_text_height);
}

} // namespace tessel
