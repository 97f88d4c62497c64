// The modes with which the profile, outline, symbol and schematic editors amend their lines and texts.
// Each shows its own prompts and returns the command that ended it; the mode word is the editor's.
#pragma once

#include "editing/picking.h"
#include "editing/ui/editor.h"
#include "editing/ui/shape_entry.h"

#include <string_view>

namespace tessel {

/// What the editors' modes differ in.
struct ShapeEditing {
    EntryTarget target;
    std::string delete_prompt;
    /// What picks of a vertex consider. Only Delete takes a text; elsewhere it is a miss.
    PickKinds vertices = PickKinds::all;
    /// Whether Delete looks for a vertex before it looks for a section.
    bool delete_tries_vertex_first = false;
    /// Hears of the item that Move Point or Adjust Arc has picked, for a bar that shows its size.
    std::function<void(const Item&)> on_pick{};
};

Command delete_feature_mode(const ShapeEditing& shapes);
Command add_point_mode(const ShapeEditing& shapes);
Command delete_point_mode(const ShapeEditing& shapes);
Command move_point_mode(const ShapeEditing& shapes);
Command adjust_arc_mode(const ShapeEditing& shapes);

/// The section at a point or else the vertex, as Delete finds it.
std::optional<PickHit> pick_feature(int block, Point at, PickKinds vertices, bool vertex_first = false);

/// How an editor's menu names one of the modes.
struct ModeName {
    Command command;
    std::string word;
};

struct ShapeModeNames {
    ModeName add_line;
    ModeName add_circle;
    ModeName add_arc;
    ModeName delete_feature;
    ModeName add_point;
    ModeName delete_point;
    ModeName move_point;
    ModeName adjust_arc;
};

/// The rows of all eight modes, for `run_group`.
ModeTable shape_modes(const ShapeEditing& shapes, const ShapeModeNames& names);

/// Each picked text is erased, changed by `change` and drawn again.
Command change_text_mode(const EntryTarget& texts, std::string_view prompt,
                         const std::function<void(Item&)>& change);
Command rotate_text_mode(const EntryTarget& texts);
Command move_text_mode(const EntryTarget& texts,
                       std::string_view second_prompt = "Click at new text location");
Command delete_text_mode(const EntryTarget& texts);
/// Gives each picked text the target's size index and this height.
Command resize_text_mode(const EntryTarget& texts, const std::function<int()>& height);

} // namespace tessel
