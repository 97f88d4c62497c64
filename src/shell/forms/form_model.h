// All the fields of one dialog or control bar, and what is done to them together.
#pragma once

#include "shell/forms/field.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QObject;

namespace tessel {

class FormModel {
public:
    /// A dialog writes its variables on OK; a control bar writes each as soon as it changes.
    enum class Storing { on_request, at_once };

    /// Told each time the user leaves a field: what is wrong with it, or an empty text.
    using Verdict = std::function<void(FormField&, const std::string& problem)>;

    struct Refusal {
        FormField* field;
        std::string problem;
    };

    FormModel(Storing storing, Verdict verdict);
    ~FormModel();

    /// Shows the variables' present values in every field.
    void load();

    /// Writes every field's accepted value to its variable.
    void store();

    /// Accepts what has been entered in every enabled field, and returns the first refusal.
    std::optional<Refusal> take_all();

    /// Gives the length fields other units than the job's, such as those of a Units field of the form.
    /// Call it before adding them; they follow every change in the form.
    void use_units(std::function<bool()> metric);
    bool metric() const;

    /// Brings enabling and units up to date after something outside the form has changed.
    void refresh();

    /// Runs `update` now and at every refresh.
    void keep_updated(std::function<void()> update);

    void adopt(std::unique_ptr<FormField> field);

    /// The user has left or operated `field`.
    void edited(FormField& field);

    /// `field` holds a new value.
    void value_changed(FormField& field);

    bool stores_at_once() const { return storing_ == Storing::at_once; }

    /// The context for connections that reach the fields, since their widgets outlive them.
    QObject* context() const { return context_.get(); }

private:
    Storing storing_;
    Verdict verdict_;
    std::function<bool()> metric_;
    std::vector<std::unique_ptr<FormField>> fields_;
    std::vector<std::function<void()>> updates_;
    std::unique_ptr<QObject> context_;
    bool taking_ = false;
    bool refreshing_ = false;
};

} // namespace tessel
