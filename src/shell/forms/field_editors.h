// The widgets behind each kind of form field, and how each shows and reads its value.
#pragma once

#include "shell/forms/form.h"

#include <QLineEdit>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QSpinBox;

namespace tessel::field_editors {

/// A line edit that asks for just enough room for so many digits.
class SizedEdit : public QLineEdit {
public:
    explicit SizedEdit(int digits);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int digits_;
};

/// `shown_metric` records the units of the text on display, which may lag behind `rules.metric`.
FieldEditor<int> length(QLineEdit* edit, const LengthRules& rules, const std::shared_ptr<bool>& shown_metric);
FieldEditor<int> integer(QLineEdit* edit, int min, int max);
FieldEditor<int> spin(QSpinBox* box);
FieldEditor<double> real(QLineEdit* edit, double min, double max, const char* format);
FieldEditor<std::string> text(QLineEdit* edit, int max_length, LetterCase letters);
FieldEditor<std::string> path(QLineEdit* edit);
FieldEditor<bool> check(QCheckBox* box);
FieldEditor<int> choice(QComboBox* box, const std::vector<FormOption>& options);

/// The buttons' ids are their places in `options`.
FieldEditor<int> radios(QButtonGroup* buttons, const std::vector<FormOption>& options);

} // namespace tessel::field_editors
