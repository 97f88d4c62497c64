/*
 * Ties a form to a model that stores each change at once and answers a failed store with a reset
 * field and an error box.
 */
#include "shell/forms/form_panel.h"

#include "platform/ui/message_box.h"

#include <QLayout>
#include <QTimer>

namespace tessel {

FormPanel::FormPanel(QWidget* parent)
    : QWidget(parent), model_(FormModel::Storing::at_once,
                              [this](FormField& field, const std::string& problem) {
                                  if (!problem.empty())
                                      refuse(field, problem);
                              }),
      form_(model_, this)
{
    constexpr int margin = 2;
    layout()->setContentsMargins(margin, margin, margin, margin);
}

FormPanel::~FormPanel() = default;

void FormPanel::refuse(FormField& field, const std::string& problem)
{
    // The field is reset now, but focus and box wait, so `problem` is copied to outlive the
    // caller's string.
    field.show();
    // Not from inside the focus change, which a box would disturb.
    QTimer::singleShot(0, model_.context(), [&field, problem] {
        field.focus();
        show_error(problem);
    });
}

} // namespace tessel
