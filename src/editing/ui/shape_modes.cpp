/*
 * Builds the amending modes from two parts: a picker that turns a click into a hit on an item, and
 * an edit applied to that hit. for_each_pick runs the pair for one pick after another. Edits that
 * need a second click are wrapped by then, which changes the prompt and lets the edit wait for
 * that click. shape_modes packs modes into table rows with their commands and words. Pickers ask
 * the target for its block at every click, so a change of block takes effect at the next pick.
 */
#include "editing/ui/shape_modes.h"

#include "editing/ui/item_drawing.h"
#include "editing/ui/item_editing.h"
#include "geometry/orientation.h"

namespace tessel {
namespace {

constexpr std::string_view section_prompt = "Select a line or arc section";

// The picker refers to shapes and doesn't copy it, so it may be used only while the caller's
// object lives, as within one call of for_each_pick.
auto section_in(const ShapeEditing& shapes)
{
    return [&shapes](Point at) { return pick_segment(shapes.target.block(), at); };
}

auto line_vertex_in(const ShapeEditing& shapes)
{
    return [&shapes](Point at) {
        const auto hit = pick_vertex(shapes.target.block(), at, shapes.vertices);
        // A text hit becomes a miss; there is no second search for a line vertex beneath it.
        return hit && picked_item(*hit).kind == ItemKind::text ? std::nullopt : hit;
    };
}

auto text_in(const EntryTarget& texts)
{
    return [&texts](Point at) { return pick_vertex(texts.block(), at, PickKinds::texts); };
}

/// The second half of a mode: a prompt, and an edit that waits for its own click.
auto then(std::string_view prompt, Command (*edit)(const PickHit&),
          const std::function<void(const Item&)>& on_pick = {})
{
    // Copies on_pick, since its default is a temporary that is gone by the time the edit runs. The
    // prompt stays a view, so its characters must outlive the mode.
    return [=](const PickHit& hit) {
        if (on_pick)
            on_pick(picked_item(hit));
        ui_show_prompt(prompt);
        return edit(hit);
    };
}

} // namespace

std::optional<PickHit> pick_feature(int block, Point at, PickKinds vertices, bool vertex_first)
{
    const auto section = pick_segment(block, at);
    const auto vertex = pick_vertex(block, at, vertices);
    // With both found, vertex_first decides; with one, that one is returned, and with neither the
    // empty section.
    return vertex && (vertex_first || !section) ? vertex : section;
}

Command delete_feature_mode(const ShapeEditing& shapes)
{
    const auto feature = [&](Point at) {
        return pick_feature(shapes.target.block(), at, shapes.vertices, shapes.delete_tries_vertex_first);
    };
    return for_each_pick(shapes.delete_prompt, feature, item_delete_with_redraw);
}

Command add_point_mode(const ShapeEditing& shapes)
{
    return for_each_pick(section_prompt, section_in(shapes),
                         then("Click at new vertex position", item_insert_vertex));
}

Command delete_point_mode(const ShapeEditing& shapes)
{
    return for_each_pick("Click on line or arc nodes to be deleted", line_vertex_in(shapes),
                         item_delete_vertex);
}

Command move_point_mode(const ShapeEditing& shapes)
{
    return for_each_pick("Select a line/arc point or circle", line_vertex_in(shapes),
                         then("Click at new point position", item_move_vertex, shapes.on_pick));
}

Command adjust_arc_mode(const ShapeEditing& shapes)
{
    return for_each_pick(section_prompt, section_in(shapes),
                         then("Click to set new curvature", rb_adjust_arc, shapes.on_pick));
}

ModeTable shape_modes(const ShapeEditing& shapes, const ShapeModeNames& names)
{
    const auto entering = [&](const ModeName& name, Command (*mode)(const EntryTarget&)) {
        // A row can run after this function has returned, so each copies what it needs from shapes
        // instead of referring to it.
        return EditorMode{name.command, name.word, [mode, target = shapes.target] { return mode(target); }};
    };
    const auto amending = [&](const ModeName& name, Command (*mode)(const ShapeEditing&)) {
        return EditorMode{name.command, name.word, [mode, shapes] { return mode(shapes); }};
    };
    return {
        entering(names.add_line, rb_enter_polyline), entering(names.add_circle, rb_enter_circle),
        entering(names.add_arc, rb_enter_arc),       amending(names.delete_feature, delete_feature_mode),
        amending(names.add_point, add_point_mode),   amending(names.delete_point, delete_point_mode),
        amending(names.move_point, move_point_mode), amending(names.adjust_arc, adjust_arc_mode),
    };
}

Command change_text_mode(const EntryTarget& texts, std::string_view prompt,
                         const std::function<void(Item&)>& change)
{
    return for_each_pick(prompt, text_in(texts),
                         [&](const PickHit& hit) { view_edit_item(hit.block, hit.item, change); });
}

Command rotate_text_mode(const EntryTarget& texts)
{
    // Each pick turns the text by one step from where it stands, so repeated picks add up.
    return change_text_mode(texts, "Click bottom-left corner of text to rotate",
                            [](Item& text) { text.rotation = orientation_turned(text.rotation, 1); });
}

Command move_text_mode(const EntryTarget& texts, std::string_view second_prompt)
{
    return for_each_pick("Click bottom-left corner of text to move", text_in(texts),
                         then(second_prompt, item_move_vertex));
}

Command delete_text_mode(const EntryTarget& texts)
{
    return for_each_pick("Click bottom-left corner of text to delete", text_in(texts),
                         item_delete_with_redraw);
}

Command resize_text_mode(const EntryTarget& texts, const std::function<int()>& height)
{
    // Both values are asked for at each pick, so a control bar may change between two texts.
    return change_text_mode(texts, "Click bottom-left corner of text to resize", [&](Item& text) {
        text.size_index = texts.size_index();
        text.height = height();
    });
}

} // namespace tessel
