// What the symbol editor and the outline editor have in common: graphics drawn about a datum that can be
// moved, the Outline menu's modes, and the ways out to the library manager.
#pragma once

#include "editing/ui/shape_modes.h"

namespace tessel {

/// The graphics lie in a block, in the view's coordinates. Whatever else the record holds stays relative to
/// the datum. Set the menu and dock the editor's bar first, so that the view has its final size.
class LibraryEditor {
public:
    static constexpr int block = 0;

    struct Setup {
        /// Draws what the record has besides its graphics.
        std::function<void()> draw;
        /// Adds `shift` to everything that is relative to the datum.
        std::function<void(Point shift)> shift_offsets;
        /// Edit/Properties, which may run in the middle of any mode.
        std::function<void()> edit_properties;
        /// Whether View/Lines at Width and Drillholes apply.
        bool shows_widths = false;
        DatumSnap snap_grid_origin{};
    };

    explicit LibraryEditor(Setup setup);

    Point datum() const { return datum_; }

    /// Edits `graphics` until New, Open or Close is chosen, and returns which.
    Command run(ItemList& graphics, ModeTable groups);

private:
    void redraw() const;
    Command set_datum_mode();

    Setup setup_;
    Point datum_;
    CommandHooks hooks_;
    EditorScope scope_;
};

/// The commands of an editor's Outline menu.
struct OutlineMenuCommands {
    Command add_line, add_circle, add_arc, delete_line, add_point, delete_point, move_point, adjust_arc;
};

/// New items get `size_index`; `on_pick` hears of the item whose point or arc is about to change.
ModeTable lib_outline_modes(const OutlineMenuCommands& commands, std::function<int()> size_index,
                            std::function<void(const Item&)> on_pick = {});

} // namespace tessel
