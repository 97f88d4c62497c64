// A dialog that gives a device or an outline its name.
#pragma once

#include "database/devices.h"
#include "database/outlines.h"
#include "platform/ui/message_box.h"
#include "shell/forms/form_dialog.h"

#include <optional>

namespace tessel {

constexpr int max_record_name_length = max_device_name_length;
static_assert(max_record_name_length == max_outline_name_length);

inline constexpr std::string_view empty_name_refusal = "Please enter a name";

struct NameRefusal {
    std::string text; ///< Its last line must make sense alone, for the status line.
    std::string caption = "Error";
    MessageIcon icon = MessageIcon::warning;
    /// No other name would do either: the old one comes back and can't be edited any more.
    bool locks = false;
};

/// Like any bad field, a refused name shows in the status line when it is left and in a box on OK.
class RecordDialog : public FormDialog {
public:
    using NameRule = std::function<std::optional<NameRefusal>(const std::string&)>;
    using FormDialog::FormDialog;

    void accept() override;

protected:
    /// `rule` sees the name in capitals and trimmed, and never an empty one.
    void add_name(std::string_view label, std::string& name, NameRule rule);

private:
    std::optional<NameRefusal> refusal_of(const std::string& name) const;

    Field<std::string>* name_ = nullptr;
    NameRule rule_;
};

} // namespace tessel
