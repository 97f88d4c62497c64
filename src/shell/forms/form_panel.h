// The contents of a control bar: a form whose fields write their variables as soon as they change.
#pragma once

#include "shell/forms/form.h"
#include "shell/forms/form_model.h"

#include <QWidget>

#include <string>

namespace tessel {

/// A refused entry gets an "Error" box and the field goes back to its last value. After changing a variable
/// call `fields().load()`, or use the field's `set()`; after a change of units call `fields().refresh()`.
/// Only fields that are typed in take the keyboard away from the view.
class FormPanel : public QWidget {
public:
    explicit FormPanel(QWidget* parent = nullptr);
    ~FormPanel() override;

    /// A column of rows, for a bar at the side; use `form().across()` for one along the top.
    Form form() { return form_; }

    FormModel& fields() { return model_; }

private:
    void refuse(FormField& field, const std::string& problem);

    FormModel model_;
    Form form_;
};

} // namespace tessel
