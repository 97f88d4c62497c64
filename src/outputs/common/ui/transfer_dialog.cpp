/*
 * Builds the parts shared by the transfer dialogs: a status line with a pause, a table of layers
 * in two banks, and buttons that commit the fields before they start work.
 */
#include "outputs/common/ui/transfer_dialog.h"

#include "database/item.h"
#include "graphics/input.h"
#include "shell/forms/dialog_at_work.h"

namespace tessel {

TransferDialog::TransferDialog(std::string_view caption, int status_pause_tenths)
    : FormDialog(caption, DialogButtons::close), status_pause_tenths_(status_pause_tenths)
{
    set_status("Ready");
}

void TransferDialog::status(std::string_view text)
{
    set_status(text);
    vdu_delay(status_pause_tenths_);
}

void TransferDialog::add_layer_table(const std::vector<std::string>& headings,
                                     const std::function<void(Form, int)>& add_row)
{
    constexpr int layers_per_bank = 8;
    Form area = form().group("Artwork Layers").across();
    auto& shown_bank = area.radios("Show", unbound(0), {"0 - 7", "8 - 15"});
    Form banks = area.column();
    // Both banks are built at once and one is hidden, so the fields of every layer belong to the
    // form whichever bank is shown. Layer 8 opens bank 1.
    for (int bank = 0; bank < layer_count / layers_per_bank; ++bank) {
        Form table = banks.table(headings);
        for (int layer = bank * layers_per_bank; layer < (bank + 1) * layers_per_bank; ++layer) {
            table.note(std::to_string(layer));
            add_row(table, layer);
        }
        // The table and bank number are captured by value because they change with each pass; the
        // radio field is shared and must outlive the callback.
        fields().keep_updated(
            [rows = table.widget(), bank, &shown_bank] { rows->setHidden(shown_bank.value() != bank); });
    }
}

void TransferDialog::add_run_button(std::string_view text, std::function<void()> work)
{
    add_button(text, [this, work = std::move(work)] {
        if (!commit())
            return;
        // Made only after a successful commit, and held until work returns.
        const DialogAtWork at_work{*this};
        work();
    });
}

} // namespace tessel
