// One visit to the schematic editor: the schematic, the bars and the picture that all its modes share.
#pragma once

#include "editing/ui/editor.h"
#include "schematic/editor/macro_folder.h"
#include "schematic/editor/master_devices.h"
#include "schematic/editor/ui/circuit_toolbar.h"
#include "schematic/editor/ui/page_drawing.h"
#include "schematic/editor/ui/parts_tray.h"

namespace tessel::circuit_editor {

/// The block in which the shared line and text modes find the page's non-electrical graphics.
constexpr int graphics_block = 18;

/// Modes change `schematic` and then call `view_redraw`: a page is quick to draw whole, and so nothing that
/// is erased leaves holes in what it crossed.
class Editor {
public:
    Editor(Schematic opened, std::string master_folder);

    Schematic schematic;
    MasterDevices masters;
    MacroCache macros;
    CCircuitToolbar toolbar;
    PartsTray tray;

    /// Shows the page and view that the last visit ended with.
    void restore_view();
    void remember_view();

    /// Of the current page.
    Box sheet_frame() const;

    /// Doesn't redraw.
    void go_to_page(int page);

    /// Hands the circuit and its devices to the job.
    void check_in();

    /// Runs a mode with the page's graphics in `graphics_block`.
    Command with_graphics_in_block(const std::function<Command()>& mode);

    /// Draws something over the page in every picture until the scope ends.
    class Overlay {
    public:
        Overlay(Editor& editor, std::function<void()> draw);
        ~Overlay();
        Overlay(const Overlay&) = delete;
        Overlay& operator=(const Overlay&) = delete;

    private:
        Editor& editor_;
    };

    template <typename Feature>
    [[nodiscard]] Overlay highlight(const Feature& feature)
    {
        return {*this, [this, feature] { draw_highlighted(schematic, feature); }};
    }

private:
    void cir_tray_changed();
    void cir_view_redraw();
    void collect_graphics();

    JobParameters sizes_;
    std::function<void()> overlay_;
    bool graphics_in_block_ = false;
    EditorScope scope_;
    CommandHooks hooks_;
};

} // namespace tessel::circuit_editor
