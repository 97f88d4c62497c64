/*
 * Lets the user type new part numbers down a list, then writes the result to the job. Edits go
 * into the dialog's own Renumbering, and the job changes only when accept reaches renum_apply.
 * take_number is the one gate for a typed number: moving a line, leaving the edit, saving the
 * scheme and accepting all pass through it, and a refused number stops the step or the accept.
 * current_ names the part that the edit belongs to, so it must not move on before the number has
 * been taken.
 */
#include "lists/renumber/ui/renumber_module.h"

#include "database/checkout.h"
#include "database/job.h"
#include "lists/renumber/renumbering.h"
#include "lists/ui/save_text.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_text.h"
#include "shell/forms/form_dialog.h"
#include "shell/forms/form_list.h"
#include "shell/module_runtime.h"
#include "shell/reports/report_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace tessel {
namespace {

constexpr const char* caption = "Part Renumbering";

class CRenumberDlg : public FormDialog {
public:
    CRenumberDlg();

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void show_part(int part);
    void show_number();
    void rewrite_line(int part);
    bool take_number();
    void step(int lines);
    void save_scheme();
    void show_progress(const char* text);
    void renum_apply();

    // Holds copies of the job's parts and prefixes, so cancelling the dialog needs no undo.
    Renumbering renumbering_{job().parts, job_parameters().prefixes};
    // Index of the part being edited, which is also its line in the list.
    int current_ = 0;
    FormList& list_ = form().list("Parts", {"Old ID", "New ID", "", ""});
    QLabel* prompt_ = nullptr;
    QLineEdit* number_ = new QLineEdit;
};

CRenumberDlg::CRenumberDlg() : FormDialog(caption)
{
    constexpr int number_width_in_digits = 8;
    constexpr double list_enlargement = 1.4;
    menu("&File")->addAction("&Save Renumbering", this, [this] { save_scheme(); });

    Form entry = form().across();
    prompt_ = entry.note({});
    prompt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number_->setAccessibleName("New number");
    // Digits only, but an empty edit is allowed; take_number reads that as no change.
    number_->setValidator(new QRegularExpressionValidator{QRegularExpression{"[0-9]*"}, this});
    number_->setFixedWidth(number_width_in_digits * fontMetrics().horizontalAdvance('0'));
    number_->installEventFilter(this);
    entry.add({}, number_);

    std::vector<std::string> lines;
    for (int part = 0; part < renumbering_.part_count(); ++part)
        lines.push_back(renumbering_.list_line(part));
    list_.set_lines(lines);
    list_.setMinimumSize(list_.sizeHint() * list_enlargement);
    // Selected before the handler is connected, so the first part is shown by the explicit call at
    // the end, once everything is built.
    list_.select(0);
    list_.on_change([this] {
        // Selecting the line already shown is ignored, so it doesn't reset the edit.
        if (const auto line = list_.selected(); line && *line != current_)
            show_part(*line);
    });
    show_part(0);
}

void CRenumberDlg::show_part(int part)
{
    current_ = part;
    prompt_->setText(to_qt(renumbering_.prompt(part)));
    show_number();
    number_->setFocus();
}

void CRenumberDlg::show_number()
{
    // Selecting the text lets the next digit typed replace the old number.
    number_->setText(QString::number(renumbering_.new_number(current_)));
    number_->selectAll();
}

void CRenumberDlg::rewrite_line(int part)
{
    constexpr int new_ident_column = 1;
    // Field 1 of the tabbed line, counting from 0, is the new ident. Only that cell is rewritten,
    // which leaves the selection and the other lines alone.
    const QString ident =
        to_qt(renumbering_.list_line(part)).section('\t', new_ident_column, new_ident_column);
    list_.topLevelItem(part)->setText(new_ident_column, ident);
}

bool CRenumberDlg::take_number()
{
    // An empty edit counts as success and keeps the number the part already has.
    if (number_->text().isEmpty())
        return true;
    // The result has two levels: a failure with its reason, or a success that may or may not name
    // a part that was swapped.
    const auto partner = renumbering_.set_number(current_, leading_int(from_qt(number_->text())));
    // After a refusal this puts the last good number back, so the nested call finds an unchanged
    // number and succeeds without a second box.
    show_number(); // Before any box, which takes the focus and so leads here again.
    if (!partner) {
        show_error(partner.reason(), "Bad Part Number");
        number_->setFocus();
        return false;
    }
    rewrite_line(current_);
    // The swapped part has a new number as well, so its line must follow.
    if (*partner)
        rewrite_line(**partner);
    return true;
}

void CRenumberDlg::step(int lines)
{
    // The clamp keeps the ends of the list in place: on the last line Enter takes the number and
    // stays there. It needs at least one part, which renumber_module sees to.
    if (take_number())
        list_.select(std::clamp(current_ + lines, 0, renumbering_.part_count() - 1));
}

bool CRenumberDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Going down the list is the number edit's business, so Tab doesn't take the focus elsewhere.
    if (watched == number_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return true;
    }
    // Leaving the edit takes the number, except when the focus goes because another window became
    // active. The visibility test leaves out focus changes while the dialog isn't on screen.
    if (watched == number_ && event->type() == QEvent::FocusOut && isVisible() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        take_number();
    return FormDialog::eventFilter(watched, event);
}

/// Enter applies the renumbering only from the OK button, so that typing down the list can't do it.
void CRenumberDlg::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool typing = focusWidget() == number_;
    // In the edit, Enter and Down both take the number and go on to the next line, and Up goes
    // back one.
    if (typing && (enter || event->key() == Qt::Key_Down))
        step(1);
    else if (typing && event->key() == Qt::Key_Up)
        step(-1);
    else if (!enter || focusWidget() == ok_button())
        FormDialog::keyPressEvent(event);
}

void CRenumberDlg::save_scheme()
{
    // The number still in the edit is taken first, so the saved scheme includes it.
    if (take_number())
        save_list_text("Save renumbering scheme as", {"Text File (*.*)", "*"}, renumbering_.scheme());
}

void CRenumberDlg::accept()
{
    // A refused number keeps the dialog open with nothing applied.
    if (!take_number())
        return;
    renum_apply();
    FormDialog::accept();
}

void CRenumberDlg::show_progress(const char* text)
{
    prompt_->setText(text);
    // Paints at once, because the update that follows keeps the event loop from doing it.
    prompt_->repaint();
}

void CRenumberDlg::renum_apply()
{
    show_progress("Updating wiring list");
    // The nets and parts are built from renumbering_, which has its own copy of the old
    // references, so replacing the job's parts here doesn't disturb the matching of circuit
    // symbols below.
    job_checkin_nets(renumbering_.renumbered(job().nets));
    job_checkin_parts(renumbering_.renumbered_parts());
    // A job without a circuit is finished once its nets and parts are in.
    if (job().circuit) {
        show_progress("Back-annotating circuit diagram");
        if (const auto circuit = renumbering_.renumbered(*job().circuit, job().devices))
            job_checkin_circuit(*circuit);
        else
            ui_report_show("Circuit loading error", circuit.reason());
    }
    show_progress("");
    show_message("Renumbering complete", caption);
}

} // namespace

void renumber_module(std::string_view)
{
    job_set_title(caption);
    // The dialog shows part 0 as it opens, so it can't be built on an empty list.
    if (job().parts.empty())
        show_message("Parts list is empty", caption, MessageIcon::warning);
    else
        CRenumberDlg{}.run();
    mod_return_to_job_menu();
}

} // namespace tessel
