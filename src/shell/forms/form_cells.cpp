#include "shell/forms/form_cells.h"

#include "platform/ui/qt_text.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace tessel {
namespace {

constexpr int line_spacing = 4;

/// A label's text as it reads on the screen.
QString spoken(QString label)
{
    for (qsizetype at = label.indexOf('&'); at >= 0; at = label.indexOf('&', at + 1))
        label.remove(at, 1);
    return label.simplified();
}

} // namespace

FormCells::FormCells(QWidget* area, int per_line, Labels labels)
    : area_(area), grid_(new QGridLayout(area)), per_line_(per_line), labels_(labels)
{
    grid_->setAlignment(Qt::AlignTop);
    grid_->setVerticalSpacing(line_spacing);
    if (!qobject_cast<QGroupBox*>(area))
        grid_->setContentsMargins({});
}

QLabel* FormCells::place(std::string_view label, QWidget* widget, QWidget* field)
{
    // Each place is two columns of the grid: one for the label and one for the widget.
    const int line = placed_ / per_line_;
    const int column = 2 * (placed_ % per_line_);
    ++placed_;

    if (!label.empty()) {
        field->setAccessibleName(spoken(to_qt(label)));
        // Spare width goes to the fields, which keeps each next to its label.
        grid_->setColumnStretch(labels_ == Labels::shown ? column + 1 : column, 1);
    }
    if (labels_ == Labels::hidden) {
        grid_->addWidget(widget, line, column);
        return nullptr;
    }
    if (label.empty()) {
        grid_->addWidget(widget, line, column, 1, 2);
        return nullptr;
    }
    auto* shown = new QLabel(to_qt(label));
    grid_->addWidget(shown, line, column);
    grid_->addWidget(widget, line, column + 1);
    shown->setBuddy(field);
    return shown;
}

void FormCells::place_self_labelled(std::string_view label, QAbstractButton* button)
{
    button->setAccessibleName(spoken(to_qt(label)));
    if (labels_ == Labels::shown)
        button->setText(to_qt(label));
    place({}, button);
}

} // namespace tessel
