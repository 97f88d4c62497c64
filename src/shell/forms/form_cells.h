// Places the labels and widgets of one area of a form.
#pragma once

#include <string_view>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QWidget;

namespace tessel {

class FormCells {
public:
    enum class Labels { shown, hidden };

    FormCells(QWidget* area, int per_line, Labels labels);

    /// Puts `widget` in the next place, behind a label unless that is empty or hidden, and returns the label.
    /// The label's text names `field`, which is the widget or the part of it that is typed in.
    QLabel* place(std::string_view label, QWidget* widget, QWidget* field);
    QLabel* place(std::string_view label, QWidget* widget) { return place(label, widget, widget); }

    /// The same for a button, which carries its label itself.
    void place_self_labelled(std::string_view label, QAbstractButton* button);

    void skip() { ++placed_; }

    QWidget* area() const { return area_; }

private:
    QWidget* area_;
    QGridLayout* grid_;
    int per_line_;
    Labels labels_;
    int placed_ = 0;
};

} // namespace tessel
