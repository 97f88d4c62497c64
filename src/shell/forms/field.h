// One value of a form: its widget, its rules, and the variable that it is stored in.
#pragma once

#include "shell/forms/binding.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace tessel {

class FormModel;

/// How a dialog's status line words what is wrong with a field.
enum class Wording {
    after_name, ///< "X Pitch: ...", so that the helpers' own texts say which field they mean.
    as_given,   ///< The text alone, where the dialog has words of its own for it.
};

/// What the form needs of every field, whatever the type of its value.
class FormField {
public:
    FormField(FormModel& model, QWidget* widget, QLabel* label);
    virtual ~FormField() = default;
    FormField(const FormField&) = delete;
    FormField& operator=(const FormField&) = delete;

    QWidget* widget() const { return widget_; }

    /// Enables or greys the field together with its label. A greyed field is not validated.
    void enable(bool enabled);

    /// Brings the field's page to the front, gives it the focus and selects its text.
    void focus();

    /// Accepts what has been entered and shows it in its proper form; else says what is wrong with it.
    virtual std::string take() = 0;

    /// Shows the accepted value again, dropping anything typed since.
    virtual void show() = 0;

    virtual void load() = 0;
    virtual void store() = 0;

    /// Tells the `on_leave` listener.
    void announce_leaving() const;

    /// The status line for the `problem` that `take` has just given.
    std::string complaint(const std::string& problem) const;

protected:
    std::function<void()> leave_listener_;
    Wording last_problem_wording_ = Wording::after_name;

    void keep_enabled_while(std::function<bool()> condition);
    void announce_change(const std::vector<std::function<void()>>& listeners);
    void announce_set();

private:
    FormModel& model_;
    QWidget* widget_;
    QLabel* label_;
};

/// A value read from a widget, or why there is none.
template <typename T>
struct FieldReading {
    T value{};
    std::string problem{};
};

/// How a kind of widget shows a value and reads one back.
template <typename T>
struct FieldEditor {
    std::function<void(const T&)> show;
    std::function<FieldReading<T>(const T& accepted)> read;
};

/// Made by `Form` and owned by the dialog or panel. The rule setters chain.
template <typename T>
class Field final : public FormField {
public:
    Field(FormModel& model, QWidget* widget, QLabel* label, Binding<T> binding, FieldEditor<T> editor)
        : FormField(model, widget, label), binding_(std::move(binding)), editor_(std::move(editor))
    {
        load();
    }

    /// The value last accepted, which in a dialog reaches the variable only on OK.
    const T& value() const { return value_; }

    /// Replaces the value without checking it and without calling `on_change`.
    void set(T value)
    {
        value_ = std::move(value);
        show();
        announce_set();
    }

    /// Silently corrects each entered value, before it is checked.
    Field& adjust(std::function<T(T)> correction)
    {
        correction_ = std::move(correction);
        return *this;
    }

    /// Refuses each entered value for which `problem_with` returns a text.
    Field& check(std::function<std::string(const T&)> problem_with, Wording wording = Wording::after_name)
    {
        problem_with_ = std::move(problem_with);
        check_wording_ = wording;
        return *this;
    }

    /// Calls `listener` whenever the user has given the field another value. It must not throw.
    Field& on_change(std::function<void()> listener)
    {
        listeners_.push_back(std::move(listener));
        return *this;
    }

    /// Calls `listener` whenever the user leaves the field with a good value, changed or not. It must not
    /// throw.
    Field&
    on_leave(std::function<void()> listener) // NOLINT(performance-unnecessary-value-param): it is moved
    {
        leave_listener_ = std::move(listener);
        return *this;
    }

    /// Greys the field while `condition` fails; it is asked again after every change in the form.
    Field& enabled_when(std::function<bool()> condition)
    {
        keep_enabled_while(std::move(condition));
        return *this;
    }

    std::string take() override
    {
        last_problem_wording_ = Wording::after_name;
        FieldReading<T> entered = editor_.read(value_);
        if (entered.problem.empty() && correction_)
            entered.value = correction_(std::move(entered.value));
        if (entered.problem.empty() && problem_with_) {
            entered.problem = problem_with_(entered.value);
            last_problem_wording_ = check_wording_;
        }
        if (!entered.problem.empty())
            return entered.problem;

        const bool changed = entered.value != value_;
        value_ = std::move(entered.value);
        show();
        if (changed)
            announce_change(listeners_);
        return {};
    }

    void show() override { editor_.show(value_); }

    void load() override
    {
        value_ = binding_.get();
        show();
    }

    void store() override { binding_.set(value_); }

private:
    T value_{};
    Binding<T> binding_;
    FieldEditor<T> editor_;
    std::function<T(T)> correction_;
    std::function<std::string(const T&)> problem_with_;
    Wording check_wording_ = Wording::after_name;
    std::vector<std::function<void()>> listeners_;
};

/// For `adjust`: a negative value becomes 0.
int not_below_zero(int value);

/// For `check`: "Negative value not allowed" or "Zero value not allowed".
std::string must_be_positive(int value);

} // namespace tessel
