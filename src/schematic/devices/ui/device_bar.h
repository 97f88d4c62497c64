// The symbol editor's bar: which of the device's symbols is shown, and the package pin to assign next.
#pragma once

#include "schematic/devices/free_pins.h"
#include "shell/control_bar.h"
#include "shell/forms/field.h"

namespace tessel {

class CDeviceEditorBar : public ControlBar {
public:
    explicit CDeviceEditorBar(const DeviceRecord& device);

    /// From 1.
    int GetSymbol() const { return symbol_->value(); }
    /// Ignores a number that the device has no symbol for.
    void SetSymbol(int number);

    std::optional<int> free_pin() const { return free_pins_.offered(); }
    void NextFreePin();
    void PrevFreePin();
    /// After pins have been freed or taken other than by assigning the offered one.
    void reconsider_free_pin();

private:
    bool is_symbol(int number) const { return number >= 1 && number <= symbol_count_; }
    void show_free_pin();

    int symbol_count_;
    FreePins free_pins_;
    Field<int>* symbol_;
    QLabel* free_pin_;
};

} // namespace tessel
