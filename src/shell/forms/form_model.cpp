/*
 * Owns the fields of a form and drives them together. edited() has a field take what was typed and
 * passes the verdict on; value_changed() stores at once in a control bar and then refreshes
 * whatever depends on the fields. The flags taking_ and refreshing_ keep these calls from
 * re-entering themselves.
 */
#include "shell/forms/form_model.h"

#include "database/job.h"
#include "platform/scope_exit.h"

#include <QWidget>

namespace tessel {

FormModel::FormModel(Storing storing, Verdict verdict)
    : storing_(storing), verdict_(std::move(verdict)), context_(std::make_unique<QObject>())
{
}

// context_ is declared after fields_ and so goes first, cutting the connections made with it
// before the fields they reach are destroyed.
FormModel::~FormModel() = default;

void FormModel::load()
{
    for (const auto& field : fields_)
        field->load();
    refresh();
}

void FormModel::store()
{
    for (const auto& field : fields_)
        field->store();
}

std::optional<FormModel::Refusal> FormModel::take_all()
{
    const ScopedValue taking{taking_, true};
    std::optional<Refusal> first;
    for (const auto& field : fields_) {
        // Bad text in a disabled field can't block OK.
        if (!field->widget()->isEnabled())
            continue;
        // Later fields are still taken after a refusal; if the second and the fifth refuse, the
        // second is returned.
        if (std::string problem = field->take(); !problem.empty() && !first)
            first = Refusal{field.get(), std::move(problem)};
    }
    return first;
}

void FormModel::use_units(std::function<bool()> metric)
{
    metric_ = std::move(metric);
    refresh();
}

bool FormModel::metric() const
{
    return metric_ ? metric_() : job().metric;
}

void FormModel::refresh()
{
    if (refreshing_)
        return;
    const ScopedValue refreshing{refreshing_, true};
    for (const auto& update : updates_)
        update();
}

void FormModel::keep_updated(std::function<void()> update)
{
    update();
    updates_.push_back(std::move(update));
}

void FormModel::adopt(std::unique_ptr<FormField> field)
{
    fields_.push_back(std::move(field));
}

void FormModel::edited(FormField& field)
{
    // A listener may move the focus or open a box, and so make another field report in.
    if (taking_)
        return;
    const ScopedValue taking{taking_, true};
    const std::string problem = field.take();
    if (problem.empty())
        field.announce_leaving();
    verdict_(field, problem);
}

void FormModel::value_changed(FormField& field)
{
    // Stored first, so that updates which read the variable see the new value.
    if (stores_at_once())
        field.store();
    refresh();
}

} // namespace tessel
