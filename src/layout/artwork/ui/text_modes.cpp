// The Text menu: texts on the text layer of the right bar, with its height, line size and rotation.
#include "database/job.h"
#include "editing/ui/bands.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/shape_modes.h"
#include "geometry/orientation.h"
#include "geometry/vector_font.h"
#include "layout/artwork/ui/edit_bars.h"
#include "layout/artwork/ui/groups.h"

namespace tessel {
namespace {

int text_block()
{
    return art_layer_block(art_bar_text_layer());
}

EntryTarget text_target()
{
    // Both are functions handed over uncalled, so that the bar can be asked at the time of use
    // rather than when the mode starts.
    return {.block = text_block, .size_index = art_bar_line_size};
}

/// Waits with the text's box on the pointer; a left click becomes the text's position.
ViewInput wait_for_place(Item& text, std::string_view prompt)
{
    ui_show_prompt(prompt);
    // Measured from the origin, as only the size is wanted. The text, height and rotation must
    // therefore be set before the call; the position need not be.
    const ViewInput input =
        view_wait_input(rb_box(font_text_extent(text.text, {}, text.height, text.rotation).size()));
    if (input.left())
        text.points = {input.at};
    return input;
}

Command add_text()
{
    // Unlike the target, the height and rotation are read here once, when the mode starts.
    return rb_enter_text(text_target(), art_bar_text_height(), art_bar_rotation());
}

/// Picked with the left button, the text takes the bar's rotation; with the right it keeps its own.
Command move_text_at(Click at)
{
    const auto hit = pick_vertex(text_block(), at, PickKinds::texts);
    if (!hit) {
        graf_bell();
        return Command::none;
    }
    // A copy, so that the text on the board stays as it is until a left click confirms the place.
    // Ending the wait in another way drops the new rotation too.
    Item moved = picked_item(*hit);
    // The mirror bit stays with the text and the other rotation bits are replaced. A mirrored text
    // that takes over an unturned bar rotation is still mirrored.
    if (at.left())
        moved.rotation = (moved.rotation & orientation_mirror_bit) | art_bar_rotation();
    const ViewInput input = wait_for_place(moved, "Click at new text location");
    if (input.left())
        view_edit_item(hit->block, hit->item, [&](Item& text) { text = moved; });
    return input.command;
}

Command move_text()
{
    return for_each_click("Click bottom-left corner of text to move", move_text_at);
}

Command place_label(const PartRecord& part)
{
    const std::string reference = job_part_ref_text(job_parameters().prefixes, part.ref);
    ui_show_prompt(reference);
    // Made without a point. The left click in wait_for_place supplies it, and without that click
    // the label is never added. The reference is copied as plain text.
    Item label = make_text(art_bar_line_size(), {}, art_bar_text_height(), art_bar_rotation(), reference);
    const ViewInput input = wait_for_place(label, "Click at required text location");
    if (input.left())
        view_add_item(text_block(), label);
    return input.command;
}

Command get_label(ArtEditor& editor)
{
    return for_each_click("Click on a part to pick up its ident text", [&](Point at) {
        const PartRecord* part = pick_part(editor.board.parts(), at);
        return part ? place_label(*part) : Command::none;
    });
}

Command mirror_text()
{
    // The bit is toggled, so a second click on the same text turns it back.
    return change_text_mode(text_target(), "Click bottom-left corner of text to mirror",
                            [](Item& text) { text.rotation ^= orientation_mirror_bit; });
}

Command delete_text()
{
    return delete_text_mode(text_target());
}

Command resize_text()
{
    // The height is passed as a function, unlike in add_text.
    return resize_text_mode(text_target(), art_bar_text_height);
}

} // namespace

Command art_text_mode(ArtEditor& editor)
{
    return run_group({
        {Command::art_text_add, "TEXT:ADD", add_text},
        {Command::art_text_move, "TEXT:MOVE", move_text},
        {Command::art_text_get_label, "TEXT:GETLAB", editor.runs(get_label)},
        {Command::art_text_mirror, "TEXT:MIRROR", mirror_text},
        {Command::art_text_delete, "TEXT:DELETE", delete_text},
        {Command::art_text_change_size, "TEXT:CHANGE", resize_text},
    });
}

} // namespace tessel
