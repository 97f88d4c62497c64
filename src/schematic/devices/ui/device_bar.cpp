/*
 * Lets the user choose the symbol to edit and step through the free pins. The symbol number lives
 * in its form field, which typing and the arrows both change within the device's range. The free
 * pins are searched in the device itself, so the editor must call for a new look after changing
 * pins by other ways, and each step is followed by a refresh of the readout.
 */
#include "schematic/devices/ui/device_bar.h"

#include "graphics/screen.h"
#include "shell/command_routing.h"
#include "shell/forms/form_panel.h"

#include <QLabel>
#include <QPushButton>

namespace tessel {

CDeviceEditorBar::CDeviceEditorBar(const DeviceRecord& device)
    : ControlBar("Device"), symbol_count_(device.symbol_count), free_pins_(device)
{
    auto* panel = new FormPanel;
    Form line = panel->form().across();
    const int narrow_width = fontMetrics().horizontalAdvance("MMM");
    // Both pairs of arrows look alike, so the accessible name is what tells them apart.
    const auto add_arrow = [&](std::string_view arrow, const char* name, std::function<void()> action) {
        QPushButton* button = line.button(arrow, std::move(action));
        button->setFixedWidth(narrow_width);
        button->setAccessibleName(name);
    };

    symbol_ = &line.integer("Symbol", unbound(1))
                   .adjust([this](int typed) { return is_symbol(typed) ? typed : GetSymbol(); })
                   .on_change(graf_invalidate);
    symbol_->widget()->setFixedWidth(narrow_width);
    add_arrow("<", "Previous symbol", [this] { SetSymbol(GetSymbol() - 1); });
    add_arrow(">", "Next symbol", [this] { SetSymbol(GetSymbol() + 1); });

    free_pin_ = line.readout("Next Free Pin Number");
    free_pin_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    free_pin_->setFixedWidth(narrow_width);
    add_arrow("<", "Previous pin", [this] { PrevFreePin(); });
    add_arrow(">", "Next pin", [this] { NextFreePin(); });

    line.button("Device Properties", [] { ui_choose_command(Command::properties); });
    line.button("Rotate Symbol", [] { ui_choose_command(Command::device_text_rotate_symbol); });
    addWidget(panel);
    // Needs the readout made above, and shows the pin that was already offered when the members
    // were set up.
    show_free_pin();
}

void CDeviceEditorBar::SetSymbol(int number)
{
    // The arrows simply ask for one less or one more, so at the first and last symbol they end
    // here without a redraw.
    if (!is_symbol(number) || number == GetSymbol())
        return;
    symbol_->set(number);
    graf_invalidate();
}

void CDeviceEditorBar::NextFreePin()
{
    free_pins_.step(+1);
    show_free_pin();
}

void CDeviceEditorBar::PrevFreePin()
{
    free_pins_.step(-1);
    show_free_pin();
}

void CDeviceEditorBar::reconsider_free_pin()
{
    free_pins_.reconsider();
    show_free_pin();
}

void CDeviceEditorBar::show_free_pin()
{
    // The stars mean that every pin of the package is taken.
    free_pin_->setText(free_pin() ? QString::number(*free_pin()) : "***");
}

} // namespace tessel
