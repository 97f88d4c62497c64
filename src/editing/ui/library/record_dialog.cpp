#include "editing/ui/library/record_dialog.h"

#include "database/text_helpers.h"
#include "platform/scope_exit.h"
#include "platform/text.h"
#include "platform/ui/qt_text.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace tessel {

void RecordDialog::add_name(std::string_view label, std::string& name, NameRule rule, NameCheck when)
{
    rule_ = std::move(rule);
    name_ = &form().text(label, name, max_record_name_length, LetterCase::upper);
    name_->adjust(vdu_upcase_trim).check([this](const std::string& typed) {
        // More than a line would move the button that is being clicked.
        const auto refusal = refusal_of(typed);
        return refusal ? std::string{split_lines(refusal->text).back()} : std::string{};
    });
    if (when == NameCheck::on_leaving)
        name_->widget()->installEventFilter(this);
}

std::optional<NameRefusal> RecordDialog::refusal_of(const std::string& name) const
{
    return name.empty() ? NameRefusal{std::string{empty_name_refusal}} : rule_(name);
}

std::optional<NameRefusal> RecordDialog::refusal_of_typed() const
{
    const auto* edit = static_cast<QLineEdit*>(name_->widget());
    return edit->isEnabled() ? refusal_of(vdu_upcase_trim(from_qt(edit->text()))) : std::nullopt;
}

void RecordDialog::accept()
{
    const auto refusal = refusal_of_typed();
    if (!refusal)
        return FormDialog::accept();
    // A click on OK has just taken the focus from the name, which says why on its own.
    if (!refusal_pending_)
        refuse(*refusal);
}

void RecordDialog::refuse(const NameRefusal& refusal)
{
    const ScopedValue refusing{refusing_, true};
    show_message(refusal.text, refusal.caption, refusal.icon);
    if (refusal.locks) {
        name_->load();
        name_->enable(false);
        set_status({});
    } else {
        name_->focus();
    }
}

/// Enter goes on to OK, which asks itself; a look at another window or Cancel is no attempt.
bool RecordDialog::leaves_for_another_try(const QEvent& event) const
{
    if (event.type() != QEvent::FocusOut || !isVisible() || refusing_)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    const auto* buttons = findChild<QDialogButtonBox*>();
    auto* next = qobject_cast<QAbstractButton*>(focusWidget());
    return !(buttons && next && buttons->buttonRole(next) == QDialogButtonBox::RejectRole);
}

bool RecordDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The edit has yet to take its own leave, which would drop the selection that the refusal makes.
    if (watched == name_->widget() && !refusal_pending_ && leaves_for_another_try(*event)) {
        refusal_pending_ = true;
        QTimer::singleShot(0, this, [this] {
            refusal_pending_ = false;
            if (const auto refusal = isVisible() ? refusal_of_typed() : std::nullopt)
                refuse(*refusal);
        });
    }
    return FormDialog::eventFilter(watched, event);
}

} // namespace tessel
