// What the artwork editor's modes share while it runs, and the link from their edits to the picture.
#pragma once

#include "editing/ui/input.h"
#include "layout/artwork/highlights.h"
#include "layout/artwork/ui/layer_panel.h"
#include "layout/artwork/window_edits.h"

namespace tessel {

struct ArtEditor {
    ArtBoard board;
    WindowLayerRules window_rules{};
    NetHighlights highlights{};
    /// New highlights take this layer's colour.
    int highlight_colour_layer = 12;
    /// What a mode keeps on top of the picture, so that it is still there after a zoom or a resize.
    std::function<void()> foreground{};

    void redraw() const;
    void art_draw_highlights() const;

    /// Erases and draws what the board has recorded, and brings the highlights up to date.
    void show_changes();

    /// Serves a panel until a command arrives. It stays in the foreground afterwards.
    Command run_panel(const LayerPanel& panel);
    void clear_foreground();

    /// Makes a row's action out of a mode that takes the editor.
    std::function<Command()> runs(Command (*mode)(ArtEditor&))
    {
        return [this, mode] { return mode(*this); };
    }

    /// Makes a step of `for_each_click` or `for_each_pick` out of an edit: the picture follows each call.
    template <typename Edit>
    auto shown(Edit edit)
    {
        return [this, edit](auto&& argument) mutable {
            const Command result = run_step(edit, argument);
            show_changes();
            return result;
        };
    }
};

} // namespace tessel
