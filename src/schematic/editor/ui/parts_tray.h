// The parts tray: the circuit's short list of devices and macros, and the bar that shows it.
#pragma once

#include "database/circuit.h"

#include <functional>
#include <memory>
#include <optional>

class QListWidget;
class QWidget;

namespace tessel {
class ControlBar;
}

namespace tessel::circuit_editor {

class PartsTray {
public:
    /// `changed` hears of every change of the selection.
    PartsTray(std::vector<TrayEntry>& entries, std::function<void()> changed);
    ~PartsTray();

    bool cir_tray_is_shown() const { return bar_ != nullptr; }
    void show();
    void hide();

    /// Nothing while the bar is hidden.
    std::optional<TrayEntry> selection() const;

    /// Brings the lines up to date with entries that were added or changed, keeping the selection.
    void refresh();

    void set_selected_source(int source);
    void delete_selected();
    void delete_all();
    void sort();

private:
    std::optional<int> selected_row() const;
    void select_row(int row);
    QWidget* make_contents();

    std::vector<TrayEntry>& entries_;
    std::function<void()> changed_;
    std::unique_ptr<ControlBar> bar_;
    QListWidget* list_ = nullptr;
};

} // namespace tessel::circuit_editor
