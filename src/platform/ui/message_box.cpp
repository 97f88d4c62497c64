/*
 * Builds a Qt message box for a text, caption and set of buttons, runs it modally and translates
 * the button pressed back into an `Answer`. The show and confirm calls all go through `ask`, which
 * takes its buttons from `answers_of` and its parent from `dialog_parent`. The order of that
 * answer list matters: its first entry is the fallback for Enter, and its last serves Escape and
 * the close box.
 */
#include "platform/ui/message_box.h"

#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>

#include <algorithm>
#include <vector>

namespace tessel {
namespace {

QMessageBox::Icon qt_icon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::information:
        return QMessageBox::Information;
    case MessageIcon::question:
        return QMessageBox::Question;
    case MessageIcon::warning:
        return QMessageBox::Warning;
    case MessageIcon::error:
        return QMessageBox::Critical;
    case MessageIcon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qt_button(Answer answer)
{
    switch (answer) {
    case Answer::cancel:
        return QMessageBox::Cancel;
    case Answer::yes:
        return QMessageBox::Yes;
    case Answer::no:
        return QMessageBox::No;
    case Answer::retry:
        return QMessageBox::Retry;
    case Answer::ok:
        break;
    }
    return QMessageBox::Ok;
}

/// The last answer is the one that changes least.
std::vector<Answer> answers_of(Buttons buttons)
{
    switch (buttons) {
    case Buttons::ok_cancel:
        return {Answer::ok, Answer::cancel};
    case Buttons::yes_no:
        return {Answer::yes, Answer::no};
    case Buttons::yes_no_cancel:
        return {Answer::yes, Answer::no, Answer::cancel};
    case Buttons::retry_cancel:
        return {Answer::retry, Answer::cancel};
    case Buttons::ok:
        break;
    }
    return {Answer::ok};
}

/// Some captions say what went wrong, over a text that is only a file's name.
void widen_for_caption(QMessageBox& box)
{
    // An allowance in pixels for what shares the title bar with the caption; a caption 240 wide
    // makes the box at least 340 wide.
    constexpr int title_bar_buttons_width = 100;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics{bold}.horizontalAdvance(box.windowTitle()) + title_bar_buttons_width;
    // The layout decides the box's size, so the width is forced by an invisible spacer of no
    // height across all columns of the top row.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem{width, 0}, 0, 0, 1, grid->columnCount());
}

} // namespace

void show_message(std::string_view text, std::string_view caption, MessageIcon icon)
{
    ask(text, caption, Buttons::ok, icon);
}

void show_error(std::string_view text, std::string_view caption)
{
    show_message(text, caption, MessageIcon::error);
}

Answer ask(std::string_view text, std::string_view caption, Buttons buttons, MessageIcon icon,
           Answer preferred)
{
    QMessageBox box(qt_icon(icon), to_qt(caption), to_qt(text), QMessageBox::NoButton, dialog_parent());
    // Qt would otherwise guess the format, and a text that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    const std::vector<Answer> answers = answers_of(buttons);
    for (const Answer answer : answers)
        box.addButton(qt_button(answer));
    // With Yes and No, the default `preferred` of OK is not among the answers, so Enter gives Yes.
    box.setDefaultButton(qt_button(std::ranges::count(answers, preferred) > 0 ? preferred : answers.front()));
    box.setEscapeButton(qt_button(answers.back()));
    widen_for_caption(box);

    // `exec` returns the button's number, so the answers are searched by their Qt buttons; a
    // result that matches none counts as the last answer.
    const auto chosen = std::ranges::find(answers, box.exec(), qt_button);
    return chosen == answers.end() ? answers.back() : *chosen;
}

bool confirm(std::string_view text, std::string_view caption)
{
    return ask(text, caption, Buttons::yes_no) == Answer::yes;
}

QWidget* dialog_parent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A report window may be closed, and so deleted, while its child still runs.
    QWidget* active = QApplication::activeWindow();
    if (active && !active->testAttribute(Qt::WA_DeleteOnClose))
        return active;
    // Reached when no window is active or the active one deletes itself on closing. With no
    // visible main window either, the box gets no parent.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window) &&
            !window->testAttribute(Qt::WA_DeleteOnClose))
            return window;
    }
    return nullptr;
}

} // namespace tessel
