// The preview's field for a shift: inches with one decimal, and arrows that step by a tenth.
#pragma once

#include <QSpinBox>

namespace tessel {

/// Its value is in thou.
class ShiftSpin : public QSpinBox {
public:
    explicit ShiftSpin(int thou);

protected:
    QString textFromValue(int thou) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& cursor) const override;
};

} // namespace tessel
