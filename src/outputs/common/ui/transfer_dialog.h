// What the dialogs that name a file for each artwork layer have in common.
#pragma once

#include "platform/progress.h"
#include "shell/forms/form_dialog.h"

namespace tessel {

class TransferDialog : public FormDialog, public Progress {
public:
    /// Shows the text for long enough to be read.
    void status(std::string_view text) override;

protected:
    TransferDialog(std::string_view caption, int status_pause_tenths);

    /// A table that shows eight layers at a time. `add_row` fills the cells after the layer's number.
    void add_layer_table(const std::vector<std::string>& headings,
                         const std::function<void(Form table, int layer)>& add_row);

    /// A button that takes the dialog's values and then does `work`, during which the dialog can't be used.
    void add_run_button(std::string_view text, std::function<void()> work);

private:
    int status_pause_tenths_;
};

} // namespace tessel
