/*
 * Carries out the part of a form field that doesn't depend on the type of its value: enabling,
 * focusing, wording a complaint and passing changes on to the FormModel. Field<T> calls
 * announce_change once it has accepted and shown another value, and announce_set after a value
 * given by code, which reaches the model but not the listeners.
 */
#include "shell/forms/field.h"

#include "platform/ui/qt_text.h"
#include "shell/forms/form_model.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

namespace tessel {
namespace {

// QTabWidget keeps its pages in a stacked widget of its own, so a page's parent is the stack and
// its grandparent the tabs. The walk goes on up to the window, so that nested tabs turn too.
void bring_page_to_front(QWidget* widget)
{
    for (QWidget* page = widget; page->parentWidget(); page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(page);
    }
}

} // namespace

FormField::FormField(FormModel& model, QWidget* widget, QLabel* label)
    : model_(model), widget_(widget), label_(label)
{
}

void FormField::enable(bool enabled)
{
    widget_->setEnabled(enabled);
    if (label_)
        label_->setEnabled(enabled);
}

void FormField::focus()
{
    bring_page_to_front(widget_);
    widget_->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(widget_))
        edit->selectAll();
}

void FormField::announce_leaving() const
{
    if (leave_listener_)
        leave_listener_();
}

std::string FormField::complaint(const std::string& problem) const
{
    const std::string name = from_qt(widget_->accessibleName());
    return name.empty() || last_problem_wording_ == Wording::as_given ? problem : name + ": " + problem;
}

void FormField::keep_enabled_while(std::function<bool()> condition)
{
    model_.keep_updated([this, condition = std::move(condition)] { enable(condition()); });
}

void FormField::announce_change(const std::vector<std::function<void()>>& listeners)
{
    model_.value_changed(*this);
    for (const auto& listener : listeners)
        listener();
    // A listener may have set other fields, so the refresh comes after them all.
    if (!listeners.empty())
        model_.refresh();
}

void FormField::announce_set()
{
    model_.value_changed(*this);
}

int not_below_zero(int value)
{
    return std::max(value, 0);
}

std::string must_be_positive(int value)
{
    if (value < 0)
        return "Negative value not allowed";
    return value == 0 ? "Zero value not allowed" : "";
}

} // namespace tessel
