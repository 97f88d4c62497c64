/*
 * Joins a list model to its widgets: a pane that draws the cells, one edit box laid over the
 * current cell, and a scroll bar. Keys and clicks on the pane and the box arrive through
 * eventFilter, and commands through run. Nearly all of them pass through change_list, which
 * changes the model and then calls show_list to copy its state back into the widgets. The model
 * holds the truth, and the widgets are refreshed from it after each change. Derived windows add
 * commands with handle and fill in the virtual hooks.
 */
#include "lists/editor/ui/list_window.h"

#include "lists/ui/save_text.h"
#include "platform/scope_exit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_text.h"
#include "shell/forms/form_dialog.h"
#include "shell/reports/text_printer.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace tessel::list_editor {
namespace {

// Nothing means that the key is left to the edit box. Keys with Ctrl are passed over, so that
// Ctrl+Tab can still switch windows.
std::optional<CellKey> cell_key(const QKeyEvent& key, const Column& column)
{
    if (key.modifiers() & Qt::ControlModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Space:
        // Where a text can't hold spaces, the space bar moves on to the next cell.
        return column.takes_spaces ? std::nullopt : std::optional{CellKey::next};
    case Qt::Key_Tab:
        return key.modifiers() & Qt::ShiftModifier ? CellKey::previous : CellKey::next;
    case Qt::Key_Backtab:
        return CellKey::previous;
    case Qt::Key_Up:
        return CellKey::up;
    case Qt::Key_Down:
        return CellKey::down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CellKey::enter;
    default:
        return std::nullopt;
    }
}

std::optional<ListCommand> clipboard_command(const QKeyEvent& key)
{
    if (key.matches(QKeySequence::Cut))
        return ListCommand::cut;
    if (key.matches(QKeySequence::Copy))
        return ListCommand::copy;
    if (key.matches(QKeySequence::Paste))
        return ListCommand::paste;
    return std::nullopt;
}

} // namespace

ListWindow::ListWindow(ListModel& list, const std::string& title, const std::string& print_title,
                       PaneStyle style)
    : list_(list), pane_(new CellPane{list, std::move(style)}), edit_(new QLineEdit{pane_}),
      scroll_bar_(new QScrollBar{Qt::Vertical})
{
    setWindowTitle(to_qt(title));
    auto* beside = new QHBoxLayout{this};
    beside->setContentsMargins({});
    beside->setSpacing(0);
    beside->addWidget(pane_);
    beside->addWidget(scroll_bar_);
    // The pane and the edit box share one filter, so a click on a cell is handled alike whether or
    // not the box covers it.
    pane_->installEventFilter(this);

    edit_->setAccessibleName(to_qt(title));
    edit_->setFont(pane_->font());
    edit_->setFrame(false);
    edit_->setContextMenuPolicy(Qt::NoContextMenu);
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::textEdited, this, [this] { take_typing(); });

    // Queued, since a refused edit opens a box, which the bar must not be in the middle of a click for.
    scroll_bar_->setPageStep(rows_in_view);
    // Without tracking, a dragged slider reports its value when it is let go, so the list scrolls
    // once.
    scroll_bar_->setTracking(false);
    connect(
        scroll_bar_, &QScrollBar::valueChanged, this,
        [this] { change_list([this] { list_.scroll_to(scroll_bar_->value()); }, TextSelection::keep); },
        Qt::QueuedConnection);

    // These commands are common to both lists. Copy has no handler here, so a derived window must
    // register it.
    handle(ListCommand::save_as_text, {[this, title] {
               save_list_text(title, {"Text files (*.txt)", "*.txt"}, list_.as_text());
           }});
    handle(ListCommand::print, {[this, print_title] { ui_print_text(print_title, list_.as_text()); }});
    handle(ListCommand::cut,
           {[this] { cut(); }, [this] { return list_.has_selection_in_view() || can_copy_text(); }});
    handle(ListCommand::paste, {[this] { paste(); }, [this] { return can_paste(); }});
    show_list(TextSelection::whole_cell);
}

bool ListWindow::is_enabled(ListCommand command) const
{
    const auto found = handlers_.find(command);
    return found != handlers_.end() && (!found->second.enabled || found->second.enabled());
}

bool ListWindow::is_checked(ListCommand command) const
{
    const auto found = handlers_.find(command);
    return found != handlers_.end() && found->second.checked && found->second.checked();
}

void ListWindow::run(ListCommand command)
{
    // Keys come here without passing a menu, so the state is checked again. It also ensures that
    // the handler looked up below exists.
    if (!is_enabled(command))
        return;
    // Clipboard commands work on the text as it stands in the box, with its selection, so they
    // neither complete the typing nor select the whole cell afterwards.
    const bool on_text =
        command == ListCommand::cut || command == ListCommand::copy || command == ListCommand::paste;
    change_list(
        [&] {
            if (!on_text)
                complete_typing();
            handlers_.at(command).run();
        },
        on_text ? TextSelection::keep : TextSelection::whole_cell);
}

void ListWindow::activate()
{
    change_list([this] {
        if (!list_.is_editing() && list_.in_view(list_.cursor().row))
            list_.resume();
    });
    edit_->setFocus();
}

void ListWindow::deactivate()
{
    change_list([this] { complete_typing(); });
}

/// A change may open a box, under which Qt goes on delivering events; those must not start another.
void ListWindow::change_list(const std::function<void()>& change, TextSelection selection)
{
    // A nested change is dropped, not kept for later. The flag belongs to this window alone.
    if (changing_)
        return;
    const ScopedValue guard{changing_, true};
    change();
    show_list(selection);
    // Nodes turn red with what happens in the parts list.
    for (QWidget* widget : window()->findChildren<QWidget*>())
        if (auto* list = dynamic_cast<ListWindow*>(widget); list && list != this)
            list->show_list(TextSelection::keep);
}

void ListWindow::show_list(TextSelection selection)
{
    const CellPosition at = list_.cursor();
    const QString text = to_qt(list_.cell(at).text);
    edit_->setGeometry(pane_->cell_rect(at));
    edit_->setReadOnly(list_.is_read_only(at));
    // A text longer than its column allows must not be cut off by the box: with a limit of 10 and
    // a text of 12 characters, the limit becomes 12.
    const int longest = std::max<int>(list_.columns()[at.column].max_length, text.size());
    // Setting a text clears the box's undo history and moves the caret to the end, so it is done
    // only on a difference, and the caret is put back. It doesn't emit textEdited, so take_typing
    // isn't called again.
    if (edit_->text() != text || edit_->maxLength() != longest) {
        const int caret = edit_->cursorPosition();
        edit_->setMaxLength(longest);
        edit_->setText(text);
        edit_->setCursorPosition(caret);
    }
    if (list_.is_selected(at.row))
        edit_->deselect();
    else if (selection == TextSelection::whole_cell)
        edit_->selectAll();

    // The box covers the cell that the pane has painted, so it must wear the same colours.
    const CellColours colours = pane_->colours(at);
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, colours.background);
    palette.setColor(QPalette::Text, colours.text);
    edit_->setPalette(palette);
    pane_->update();

    // Otherwise setting the bar would queue a scroll_to for a move that the list has already made.
    const QSignalBlocker quiet{scroll_bar_};
    // The last possible top row is the row count less the rows in view. If the list stands further
    // down than that, its top row sets the end, so that the bar can still show it.
    scroll_bar_->setRange(0, std::max(list_.row_count() - rows_in_view, list_.top_row()));
    scroll_bar_->setValue(list_.top_row());
}

void ListWindow::take_typing()
{
    // If the list holds something other than what was typed, show_list puts that into the box.
    // This bypasses change_list, so the other list isn't redrawn.
    list_.type(from_qt(edit_->text()));
    show_list(TextSelection::keep);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return watched == edit_ && take_key(static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& click = static_cast<QMouseEvent&>(*event);
        // Clicks in the box come in its own coordinates, while take_click expects those of the
        // pane.
        return take_click(click, watched == edit_ ? edit_->mapToParent(click.pos()) : click.pos());
    }
    default:
        return false;
    }
}

bool ListWindow::take_key(const QKeyEvent& key)
{
    // Returns true even when the command is disabled, so that the edit box never runs its own cut,
    // copy or paste behind the list's back.
    if (const auto command = clipboard_command(key)) {
        run(*command);
        return true;
    }
    if (const auto move = cell_key(key, list_.columns()[list_.cursor().column])) {
        change_list([&] { list_.press(*move); });
        return true;
    }
    // Typing resumes a paused edit. The key is then passed on to the box, where the cell's text is
    // selected unless the row is, so the key replaces it.
    if (!list_.is_editing() && !key.text().isEmpty())
        change_list([this] { list_.resume(); });
    return false;
}

/// False for a click in the cell being edited, with which the edit box places its caret.
bool ListWindow::take_click(const QMouseEvent& click, QPoint in_pane)
{
    const auto at = pane_->cell_at(in_pane);
    if (!at)
        return true;
    edit_->setFocus();
    // The first press of a double click has already gone through list_.click, so the current cell
    // is normally the one under the mouse.
    if (click.type() == QEvent::MouseButtonDblClick && click.button() == Qt::LeftButton) {
        change_list([this] { list_.select_current(); });
        return true;
    }
    if (click.button() == Qt::RightButton) {
        change_list([&] { right_click(*at); });
        return true;
    }
    // Must be read before the click, which may move the cursor. A click that enters another cell
    // is swallowed, so that its text stays selected as a whole.
    const bool in_edit = list_.is_editing() && *at == list_.cursor();
    change_list([&] { list_.click(*at); });
    return !in_edit;
}

void ListWindow::wheelEvent(QWheelEvent* event)
{
    static_cast<QObject*>(scroll_bar_)->event(event);
    event->accept();
}

void ListWindow::closeEvent(QCloseEvent* event)
{
    // The frame keeps plain pointers to both list windows as long as it lives, so neither may
    // close by itself.
    event->ignore();
}

bool ListWindow::can_copy_text() const
{
    return list_.is_editing() && cell_takes_clipboard() && edit_->hasSelectedText();
}

void ListWindow::copy_text()
{
    // Paste prefers cut rows to the clipboard, so they must be forgotten for the newly copied text
    // to be what is pasted.
    list_.forget_cut_rows();
    edit_->copy();
}

void ListWindow::cut()
{
    // Selected rows in view take precedence over selected text. If confirm_cut refuses, nothing
    // changes.
    if (!list_.has_selection_in_view()) {
        copy_text();
        edit_->del();
    } else if (confirm_cut()) {
        list_.cut_rows();
        // The command runs with the selection kept, but after rows have gone the cursor may be on
        // another cell, whose text is to be selected whole.
        show_list(TextSelection::whole_cell);
    }
}

bool ListWindow::can_paste() const
{
    return list_.is_editing() &&
           (list_.has_cut_rows() || (cell_takes_clipboard() && !QApplication::clipboard()->text().isEmpty()));
}

void ListWindow::paste()
{
    if (!list_.has_cut_rows())
        return edit_->paste();
    list_.paste_rows();
    show_list(TextSelection::whole_cell);
}

std::string ListWindow::ask_what_to_find(std::string_view caption)
{
    constexpr int longest_text = 10;
    std::string text;
    FormDialog dialog{caption};
    dialog.set_ok_text("Find");
    dialog.form().text("Find what :", text, longest_text);
    dialog.run();
    return text;
}

void ListWindow::say_not_found(const std::string& text, std::string_view caption)
{
    show_message(text + " not found", caption, MessageIcon::warning);
}

} // namespace tessel::list_editor
