/*
 * Runs a modal dialog around one FormModel, which all its pages share. OK leads through accept()
 * to commit(), which takes what was typed, asks the rule over several fields and only then stores,
 * so a refusal leaves the variables untouched. In between, the model reports each field that the
 * user leaves to show_verdict(), which keeps one complaint in the status line and remembers in
 * field_in_status_ whose it is. While busy_ is set, neither accept() nor reject() ends the dialog.
 */
#include "shell/forms/form_dialog.h"

#include "platform/ui/message_box.h"
#include "platform/ui/qt_text.h"

#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tessel {
namespace {

void show_refusal(const std::string& problem)
{
    show_message(problem, "Tessel 2", MessageIcon::warning);
}

// The area gets the stretch, so spare height goes to the fields and not to the status line or the
// buttons.
QWidget* new_area(QVBoxLayout* layout)
{
    auto* area = new QWidget;
    layout->addWidget(area, 1);
    return area;
}

/// So that typing replaces the value that is offered.
void select_first_field(QWidget& dialog)
{
    // A widget that already has the focus is kept; otherwise the walk follows the circular focus
    // chain until it is back at the dialog.
    QWidget* first = dialog.focusWidget();
    for (QWidget* next = dialog.nextInFocusChain(); !first && next != &dialog;
         next = next->nextInFocusChain())
        if (next->isVisible() && next->isEnabled() && next->focusPolicy() & Qt::TabFocus)
            first = next;
    if (auto* edit = qobject_cast<QLineEdit*>(first))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(first))
        spin->selectAll();
}

} // namespace

// Members are set up in the order of their declaration: form_ needs model_ and layout_ to exist
// already.
FormDialog::FormDialog(std::string_view caption, DialogButtons buttons)
    : QDialog(dialog_parent()), buttons_(buttons),
      model_(FormModel::Storing::on_request,
             [this](FormField& field, const std::string& problem) { show_verdict(field, problem); }),
      layout_(new QVBoxLayout(this)), form_(model_, new_area(layout_)), status_(new QLabel),
      button_box_(new QDialogButtonBox), enter_moves_on_(buttons == DialogButtons::close)
{
    setWindowTitle(to_qt(caption));

    // The line is always there, so that a complaint doesn't move the button that is being clicked.
    status_->setObjectName("status");
    status_->setAccessibleName("Status");
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    constexpr int title_bar_buttons_width = 100;
    // Keeps the caption from being cut off: one that is 200 pixels wide makes the line at least
    // 300 wide.
    status_->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + title_bar_buttons_width);
    layout_->addWidget(status_);

    ok_ = button_box_->addButton(buttons == DialogButtons::close ? "Close" : "OK",
                                 QDialogButtonBox::AcceptRole);
    if (buttons == DialogButtons::ok_cancel)
        cancel_ = button_box_->addButton("Cancel", QDialogButtonBox::RejectRole);
    connect(button_box_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(button_box_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout_->addWidget(button_box_);
}

FormDialog::~FormDialog() = default;

Form FormDialog::page(std::string_view title)
{
    if (!tabs_) {
        tabs_ = new QTabWidget;
        tabs_->setUsesScrollButtons(false);
        form_.add({}, tabs_);
    }
    auto* page = new QWidget;
    tabs_->addTab(page, to_qt(title));
    return {model_, new_area(new QVBoxLayout(page))};
}

QMenu* FormDialog::menu(std::string_view title)
{
    if (!layout_->menuBar())
        layout_->setMenuBar(new QMenuBar(this));
    return static_cast<QMenuBar*>(layout_->menuBar())->addMenu(to_qt(title));
}

QPushButton* FormDialog::add_button(std::string_view text, std::function<void()> action)
{
    QPushButton* button = button_box_->addButton(to_qt(text), QDialogButtonBox::ActionRole);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        // A refusal is not looked at here, so the action runs anyway; nothing is stored either.
        model_.take_all();
        action();
    });
    return button;
}

void FormDialog::set_ok_text(std::string_view text)
{
    ok_->setText(to_qt(text));
}

void FormDialog::set_cancel_text(std::string_view text)
{
    if (cancel_)
        cancel_->setText(to_qt(text));
}

void FormDialog::check(std::function<std::string()> problem)
{
    problem_ = std::move(problem);
}

void FormDialog::set_status(std::string_view text)
{
    // Without an owner the text survives the next good verdict, which clears only its own field's
    // complaint.
    field_in_status_ = nullptr;
    status_->setStyleSheet({});
    status_->setText(to_qt(text));
    status_->repaint();
}

void FormDialog::set_busy(bool busy)
{
    busy_ = busy;
    button_box_->setEnabled(!busy);
}

bool FormDialog::commit()
{
    if (const auto refusal = model_.take_all()) {
        // Moving the focus can make another field report its own complaint, so the verdict that is
        // to be read is written afterwards.
        refusal->field->focus();
        show_verdict(*refusal->field, refusal->problem);
        show_refusal(refusal->problem);
        return false;
    }
    if (field_in_status_)
        set_status({});
    if (const std::string problem = problem_ ? problem_() : std::string{}; !problem.empty()) {
        show_refusal(problem);
        return false;
    }
    model_.store();
    return true;
}

bool FormDialog::run()
{
    return exec() == Accepted;
}

void FormDialog::accept()
{
    if (!busy_ && commit())
        QDialog::accept();
}

// A refused field keeps a Close dialog open on Escape as well. With the other buttons the entered
// values are dropped, but what an earlier commit() wrote stays written.
void FormDialog::reject()
{
    if (buttons_ == DialogButtons::close)
        accept();
    else if (!busy_)
        QDialog::reject();
}

void FormDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The buttons were made before the fields; adopting them anew puts them last in the tab order.
        button_box_->setParent(nullptr);
        layout_->addWidget(button_box_);
        // Losing its parent has hidden the box.
        button_box_->show();
        // Enabling is settled before select_first_field() looks for a field that can take the
        // focus.
        model_.refresh();
    }
    QDialog::setVisible(visible);
    if (visible)
        select_first_field(*this);
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    if (!enter_moves_on_ || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        QDialog::keyPressEvent(event);
    else if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        focusNextChild();
}

void FormDialog::show_verdict(FormField& field, const std::string& problem)
{
    // With a complaint from field A on show, a good verdict on field B changes nothing, while one
    // on A clears the line.
    if (problem.empty()) {
        if (field_in_status_ == &field)
            set_status({});
        return;
    }
    status_->setStyleSheet("color: #c00000");
    status_->setText(to_qt(field.complaint(problem)));
    field_in_status_ = &field;
}

} // namespace tessel
