// The editor of one device: its symbol's graphics, terminals and texts, and the pin numbers of each symbol.
#pragma once

#include "editing/ui/library/library_editor.h"
#include "schematic/devices/ui/device_bar.h"

namespace tessel {

/// Returns the command that ended it: New, Open or Close. `edit_properties` serves Edit/Properties.
Command dev_editor_run(DeviceRecord& device, std::function<void()> edit_properties);

/// What the modes share. They edit the device and then redraw the whole symbol.
class SymbolEditor {
public:
    SymbolEditor(DeviceRecord& edited, std::function<void()> edit_properties);
    Command run();

    DeviceRecord& device;
    CDeviceEditorBar bar;
    bool shows_swap_groups = false;
    /// While set, each redraw shows it in the prompt pane.
    const int* shown_text_height = nullptr;

    Point datum() const { return editor_.datum(); }
    Point offset_of(Point at) const { return at - datum(); }
    /// The symbol whose pin numbers are shown, from 0.
    int symbol() const { return bar.GetSymbol() - 1; }

    /// The quarter turns by which the symbol is shown. Only the Text menu leaves them other than 0.
    int turns() const { return turns_; }
    void turn_to(int turns);

    /// Calls `on_terminal` with the index of each clicked terminal, and redraws. It may wait itself, and then
    /// returns what ended its wait.
    template <class OnTerminal>
    Command for_each_terminal(std::string_view prompt, OnTerminal on_terminal)
    {
        return for_each_pick(
            prompt, [this](Point at) { return pick_terminal(at); },
            [&](int terminal) {
                const Command ending = run_step(on_terminal, terminal);
                marked_terminal_.reset();
                view_redraw();
                return ending;
            });
    }

    /// Shows the terminal in green until `on_terminal` returns.
    void mark(int terminal);

private:
    std::optional<int> pick_terminal(Point at) const;
    ColourIndex terminal_colour(int terminal) const;
    void draw() const;

    int turns_ = 0;
    std::optional<int> marked_terminal_;
    JobParameters sizes_; // The job's, but for the terminals' dots.
    LibraryEditor editor_;
};

Command dev_terminals_group(SymbolEditor& editor);
Command dev_pin_assignment_group(SymbolEditor& editor);
Command dev_text_group(SymbolEditor& editor);

} // namespace tessel
