#include "editing/ui/library/record_dialog.h"

#include "database/text_helpers.h"
#include "platform/text.h"
#include "platform/ui/qt_text.h"

#include <QLineEdit>

namespace tessel {

void RecordDialog::add_name(std::string_view label, std::string& name, NameRule rule)
{
    rule_ = std::move(rule);
    name_ = &form().text(label, name, max_record_name_length, LetterCase::upper);
    name_->adjust(vdu_upcase_trim).check([this](const std::string& typed) {
        // More than a line would move the button that is being clicked.
        const auto refusal = refusal_of(typed);
        return refusal ? std::string{split_lines(refusal->text).back()} : std::string{};
    });
}

std::optional<NameRefusal> RecordDialog::refusal_of(const std::string& name) const
{
    return name.empty() ? NameRefusal{std::string{empty_name_refusal}} : rule_(name);
}

void RecordDialog::accept()
{
    const auto* edit = static_cast<QLineEdit*>(name_->widget());
    const auto refusal =
        edit->isEnabled() ? refusal_of(vdu_upcase_trim(from_qt(edit->text()))) : std::nullopt;
    if (!refusal)
        return FormDialog::accept();

    show_message(refusal->text, refusal->caption, refusal->icon);
    if (refusal->locks) {
        name_->load();
        name_->enable(false);
        set_status({});
    } else {
        name_->focus();
    }
}

} // namespace tessel
