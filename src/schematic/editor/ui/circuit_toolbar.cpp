/*
 * Shows and reads the settings that the schematic modes share: page, value, signal name and wire
 * lock, with the chosen symbol as a readout. Changes of page and lock are posted as commands for
 * the editor to act on, while the texts wait until a mode asks for them.
 */
#include "schematic/editor/ui/circuit_toolbar.h"

#include "database/circuit.h"
#include "database/devices.h"
#include "platform/text.h"
#include "platform/ui/qt_text.h"
#include "shell/command_queue.h"
#include "shell/forms/form_panel.h"

#include <QLabel>
#include <QPushButton>

namespace tessel::circuit_editor {

namespace {

// Lives outside the toolbar, so a new toolbar starts with the last setting.
bool wire_lock = true;

bool is_page(int number)
{
    return number >= 1 && number <= circuit_page_count;
}

} // namespace

CCircuitToolbar::CCircuitToolbar() : ControlBar("Circuit")
{
    auto* panel = new FormPanel;
    Form line = panel->form().across();
    const int letter_width = fontMetrics().horizontalAdvance('M');
    const int narrow_width = 3 * letter_width;

    // A number outside the pages is replaced by the current page: typing 0 on page 2 leaves 2.
    page_ = &line.integer("Page", unbound(1))
                 .adjust([this](int typed) { return is_page(typed) ? typed : GetPage(); })
                 .on_change([] { mod_post_command(Command::circuit_page_changed); });
    page_->widget()->setFixedWidth(narrow_width);
    line.button("<", [this] { turn_page(-1); })->setFixedWidth(narrow_width);
    line.button(">", [this] { turn_page(1); })->setFixedWidth(narrow_width);
    value_ = &line.text("Value", unbound(std::string{}), max_symbol_value_length);
    symbol_ = line.readout("Symbol");
    symbol_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    symbol_->setFixedWidth(max_device_name_length * letter_width);
    signal_name_ = &line.text("SigName", unbound(std::string{}), max_signal_name_length);
    line.check("WireLock", wire_lock).on_change([] {
        mod_post_command(Command::group_wires, Command::wire_lock);
    });
    addWidget(panel);
}

std::string CCircuitToolbar::GetValue() const
{
    value_->take();
    return value_->value();
}

// Spaces around the name are dropped here, whereas GetValue returns its text as typed.
std::string CCircuitToolbar::GetSigName() const
{
    signal_name_->take();
    return std::string{trimmed(signal_name_->value())};
}

void CCircuitToolbar::SetSymbol(const std::string& name)
{
    symbol_->setText(to_qt(name));
}

bool CCircuitToolbar::GetWireLock() const
{
    return wire_lock;
}

void CCircuitToolbar::turn_page(int by)
{
    // At the first and last page the buttons do nothing, and no command is posted.
    if (!is_page(GetPage() + by))
        return;
    // The posted command carries no page number, so the new page must be in the field before it is
    // handled.
    SetPage(GetPage() + by);
    mod_post_command(Command::circuit_page_changed);
}

} // namespace tessel::circuit_editor
