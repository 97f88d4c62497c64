// A walk's work in dialogs and control bars, and at the keyboard.
#include "scenarios/random_walk/walker.h"

#include "platform/ui/qt_text.h"
#include "shell/printer.h"
#include "shell/view.h"
#include "support/ui/widget_search.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace tessel::walk {
namespace {

// None of these leads out of the folder when it is taken for a file's name.
constexpr const char* usual_numbers[] = {"0",   "1",    "1",    "2",   "2",    "3",   "4",
                                         "5",   "8",    "10",   "15",  "25",   "50",  "100",
                                         "200", "0.01", "0.05", "0.1", "0.25", "0.5", "1.5"};
constexpr const char* odd_numbers[] = {"-1",         "16",    "255",    "256",    "999",   "4096",
                                       "9999",       "32767", "32.767", "-32768", "65536", "0.001",
                                       "2147483648", "1e308", "nan",    "-"};
constexpr const char* usual_names[] = {"A",    "B",   "VCC",  "GND",   "R",    "IC",  "R1",
                                       "R2",   "IC1", "IC2",  "C1",    "IC3",  "RES", "NAND",
                                       "DIL8", "PIN", "SMD2", "AXIAL", "7400", "*"};
// Blanks, printf directives, wildcards, separators, letters outside ASCII and one overlong word.
// `any_text` draws from here for a quarter of its names.
constexpr const char* odd_names[] = {"",
                                     " ",
                                     "%s%n",
                                     "R0",
                                     "R99999",
                                     "IC1.9",
                                     "a b",
                                     "\"(x)\"",
                                     "D[0-7]",
                                     "?*?",
                                     "µΩ€",
                                     "A,B;C",
                                     "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

constexpr Qt::Key special_keys[] = {
    Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Delete,
    Qt::Key_Insert, Qt::Key_Space,  Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Left,      Qt::Key_Right,
    Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageUp, Qt::Key_Plus,    Qt::Key_Minus,     Qt::Key_PageDown,
    Qt::Key_F1,     Qt::Key_F2,     Qt::Key_F3,     Qt::Key_F4,      Qt::Key_F5,        Qt::Key_F6,
    Qt::Key_F7,     Qt::Key_F8,     Qt::Key_F9,     Qt::Key_F10};

// Subclasses match too, and a null pointer gives false.
template <typename Widget>
bool is_a(const QWidget* widget)
{
    return qobject_cast<const Widget*>(widget) != nullptr;
}

/// Toolbar buttons count as commands, and the view has a pointer of its own.
bool is_control(const QWidget* widget)
{
    // These refusals have to come first. A QToolButton is also a QAbstractButton, and a
    // QHeaderView also a QAbstractItemView, so the tests below would let both in.
    if (!widget->isEnabled() || is_a<QToolButton>(widget) || is_a<QHeaderView>(widget) ||
        is_a<QLabel>(widget) || widget == &ui_active_view())
        return false;
    // The focus policy alone would miss widgets that answer the mouse but refuse the focus, as a
    // scroll bar may, so those are let in by type.
    return widget->focusPolicy() != Qt::NoFocus || is_a<QAbstractButton>(widget) || is_a<QLineEdit>(widget) ||
           is_a<QComboBox>(widget) || is_a<QAbstractItemView>(widget) || is_a<QScrollBar>(widget);
}

// Either sign is enough: a slash in the present text, or a neighbouring button whose accessible
// name starts with "Browse". The edit must have a parent, and the search looks at the parent's
// direct children alone.
bool takes_path(const QLineEdit& edit)
{
    const auto* button = edit.parentWidget()->findChild<QAbstractButton*>({}, Qt::FindDirectChildrenOnly);
    return edit.text().contains('/') || (button && button->accessibleName().startsWith("Browse"));
}

// Falls back to the window itself, so that a key has a receiver even when no child holds the
// focus.
QWidget* keyboard_holder(QWidget& window)
{
    return window.focusWidget() ? window.focusWidget() : &window;
}

/// Each key goes to whatever has the focus by then, and none once a dialog has come in front.
void type_into(QWidget& window, const QString& text)
{
    // A letter may set off something that destroys the window, so the reference can't be trusted
    // after the first event.
    const QPointer alive{&window};
    for (const QChar letter : text) {
        // Qt's key codes for Latin letters are those of the capitals, hence `toUpper`. The text
        // sent along keeps the case: "a" goes out as Key_A with the text "a".
        if (alive && alive->isActiveWindow())
            QTest::sendKeyEvent(QTest::Click, keyboard_holder(window), Qt::Key(letter.toUpper().unicode()),
                                QString{letter}, {});
    }
}

// A button's own text wins over its accessible name. A widget with neither is called by its class,
// without quotes, which tells it apart from a real label.
std::string name_of(const QWidget& widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    const QString name = button && !button->text().isEmpty() ? button->text() : widget.accessibleName();
    return name.isEmpty() ? widget.metaObject()->className() : in_quotes(plain_text(name));
}

} // namespace

// The file, print and page setup dialogs are told apart by type before any dice are rolled,
// because random clicks and keys in them could pick a path or printer outside the walk's own
// files.
void Walker::work_dialog(QWidget& window)
{
    if (auto* chooser = qobject_cast<QFileDialog*>(&window))
        return answer_file_chooser(*chooser);
    if (auto* dialog = qobject_cast<QPrintDialog*>(&window))
        return answer_print_dialog(*dialog);
    if (window.inherits("QPageSetupDialog"))
        return close(window);

    // One roll is shared out among the actions. With a menu bar, 1 in 100 closes the window, 14
    // press Return, 15 choose a command, 35 use the keyboard and 35 work a control. Without one
    // the shares are 3 for closing, 12 for Return, none for commands, 10 for the keyboard and 75
    // for controls. A message box that isn't closed goes straight to its controls.
    const int roll = dice_.below(100);
    const bool has_menus = !visible_children<QMenuBar>(window).empty();
    if (roll < (has_menus ? 1 : 3))
        close(window);
    else if (is_a<QMessageBox>(&window))
        work_control(window);
    else if (roll < 15)
        press_key(window, Qt::Key_Return);
    else if (roll < 30 && has_menus)
        choose_command(window);
    else if (roll < (has_menus ? 65 : 25))
        use_keyboard(window);
    else
        work_control(window);
}

void Walker::work_control(QWidget& window)
{
    std::vector<QWidget*> controls = visible_children<QWidget>(window);
    std::erase_if(controls, std::not_fn(is_control));
    // `one_of` below needs something to choose from. With no control to work, the main window gets
    // keys and any other window a click at a random spot.
    if (controls.empty())
        return &window == ui_active_view().window() ? use_keyboard(window) : click_inside(window);
    QWidget* control = dice_.one_of(controls);

    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // `simplified` folds line breaks and runs of blanks, which keeps the step's description on
        // one line.
        const std::string message = from_qt(to_qt(app_.message()).simplified());
        act(window, "press " + name_of(*button) + " " + message, [alive = QPointer{button}] {
            // `click` doesn't move the focus as a mouse press would, so it is moved by hand for
            // buttons that accept it that way. An edit that loses the focus can then react before
            // the button does.
            if (alive->focusPolicy() & Qt::ClickFocus)
                alive->setFocus();
            // Moving the focus may already have destroyed the button.
            if (alive)
                alive->click();
        });
    } else if (auto* box = qobject_cast<QComboBox*>(control); box && box->count() > 0) {
        // The count is above zero here. An empty box fails the condition and, matching none of the
        // later types, ends in `click_inside`.
        const int index = dice_.below(box->count());
        act(window, "choose " + from_qt(box->itemText(index)) + " in " + name_of(*box), [box, index] {
            box->setCurrentIndex(index);
            // `setCurrentIndex` doesn't emit `activated`, which Qt keeps for a choice made by the
            // user, so slots tied to that signal would otherwise not run.
            Q_EMIT box->activated(index);
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        fill(*edit);
    } else if (auto* list = qobject_cast<QAbstractItemView*>(control)) {
        work_list(*list);
    } else if (auto* bar = qobject_cast<QScrollBar*>(control)) {
        const int value = dice_.between(bar->minimum(), bar->maximum());
        act(window, "scroll to " + std::to_string(value), [bar, value] { bar->setValue(value); });
    } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
        const int index = dice_.below(tabs->count());
        act(window, "page " + plain_text(tabs->tabText(index)),
            [tabs, index] { tabs->setCurrentIndex(index); });
    } else if (is_a<QAbstractSpinBox>(control)) {
        // The spin box merely gets the focus here. A later `use_keyboard` finds it through
        // `keyboard_holder` and types into it.
        act(window, "focus " + name_of(*control), [control] { control->setFocus(); });
    } else {
        click_inside(*control);
    }
}

void Walker::answer_file_chooser(QFileDialog& chooser)
{
    if (dice_.percent(15))
        return close(chooser);
    // Takes the patterns out of the first filter: "Jobs (*.a *.b)" becomes "*.a *.b", which is
    // then split at the blank.
    const QString filter = chooser.nameFilters().value(0).section('(', -1).remove(')');
    const QString path =
        chooser.fileMode() == QFileDialog::Directory ? to_qt(files_) : any_file(filter.split(' '));
    act(chooser, "choose file " + path_name(path_from_qt(path)), [&chooser, path] {
        // This child belongs to Qt's own widget dialog, so the step needs a chooser that isn't the
        // platform's native one.
        chooser.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // `accept` is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // chooser's own checks still run.
        static_cast<QDialog&>(chooser).accept();
    });
}

void Walker::answer_print_dialog(QDialog& dialog)
{
    if (dice_.percent(50))
        return close(dialog);
    // Unlike the Print button, `done` doesn't give the printer the dialog's own choice of destination.
    act(dialog, "print to a file", [&dialog, path = to_qt(app_.home().path("printed.pdf"))] {
        // The file name must be set before `done` lets the caller go on to print; otherwise the
        // output could go to a real printer.
        ui_printer().setOutputFileName(path);
        dialog.done(QDialog::Accepted);
    });
}

void Walker::fill(QLineEdit& edit)
{
    bool holds_number = false;
    // The first word decides: "0.200 IN" counts as a number, "R1" does not.
    edit.text().section(' ', 0, 0).toDouble(&holds_number);
    const QString text = takes_path(edit) ? any_file() : any_text(holds_number);
    const std::string shown = takes_path(edit) ? path_name(path_from_qt(text)) : from_qt(text);
    QWidget& window = *edit.window();
    act(window, "fill " + name_of(edit) + " with " + in_quotes(shown),
        [&window, alive = QPointer{&edit}, text] {
            alive->setFocus();
            // Taking the focus can run other handlers, which may delete the edit or move the focus
            // on. Letters typed then would land in another widget.
            if (!alive || !alive->hasFocus() || alive->isReadOnly())
                return;
            alive->selectAll();
            // `insert` replaces the selection even with an empty text, whereas typing no letters
            // would leave the old text standing. A path goes in whole because `type_into` stops
            // when a dialog comes up, and half a path names another place.
            if (text.isEmpty() || takes_path(*alive))
                alive->insert(text);
            else
                type_into(window, text);
        });
}

void Walker::work_list(QAbstractItemView& list)
{
    if (list.model()->rowCount() == 0)
        return click_inside(*list.viewport());
    const int row = dice_.below(list.model()->rowCount());
    // A click may fill the list afresh, which leaves an index taken before it pointing at nothing.
    const auto click_line = [&list, row](QTest::MouseAction gesture) {
        return [&list, row, gesture] {
            const QModelIndex line = list.model()->index(row, 0);
            // The row has to be in view before its rectangle is asked for. Cutting that rectangle
            // to the viewport keeps the centre visible: a row 900 wide in a viewport 300 wide is
            // clicked near 150, not near 450.
            list.scrollTo(line);
            const QRect area = list.visualRect(line).intersected(list.viewport()->rect());
            QTest::mouseEvent(gesture, list.viewport(), Qt::LeftButton, {}, area.center());
        };
    };
    const QPointer alive{&list};
    QWidget& window = *list.window();
    const QWidget* front = &app_.front_window();
    act(window, "pick line " + std::to_string(row) + " of " + name_of(list), click_line(QTest::MouseClick));
    // The click may have destroyed the list, ended the program, brought up another window or
    // shortened the list. `alive` is tested first because the last test reads the list.
    if (!alive || app_.exit_code() || &app_.front_window() != front || row >= list.model()->rowCount())
        return;
    // In 40 of 100 cases a double click follows, in 30 the space bar, and in the other 30 nothing.
    if (dice_.percent(40))
        act(window, "double click", click_line(QTest::MouseDClick));
    else if (dice_.percent(50))
        press_key(window, Qt::Key_Space);
}

void Walker::click_inside(QWidget& widget)
{
    // Rows fill a window from the top.
    const int reach = dice_.percent(70) ? std::min(widget.height(), 200) : widget.height();
    const QPoint at{dice_.between(0, widget.width()), dice_.between(0, reach)};
    // `childAt` gives null where no child lies, and the click then goes to the widget itself.
    QWidget* target = widget.childAt(at) ? widget.childAt(at) : &widget;
    if (is_a<QMenuBar>(target))
        return;
    // The description gives the position within `widget`, while the click needs it within
    // `target`, so the captured `at` is a converted one.
    act(*widget.window(),
        "click " + name_of(*target) + " at " + std::to_string(at.x()) + ", " + std::to_string(at.y()),
        [target, at = target->mapFrom(&widget, at)] { QTest::mouseClick(target, Qt::LeftButton, {}, at); });
}

void Walker::use_keyboard(QWidget& window)
{
    // An edited path could lead anywhere.
    if (const auto* edit = qobject_cast<QLineEdit*>(keyboard_holder(window)); edit && takes_path(*edit))
        return press_key(window, Qt::Key_Tab);
    // 45 of 100 rolls press a special key, 30 a letter or digit, and 25 type a whole text.
    const int roll = dice_.below(100);
    if (roll < 45) {
        const auto modifier =
            dice_.percent(80) ? Qt::NoModifier : dice_.one_of({Qt::ShiftModifier, Qt::ControlModifier});
        press_key(window, dice_.one_of(special_keys), modifier);
    } else if (roll < 75) {
        const int key = dice_.percent(80) ? dice_.between('A', 'Z') : dice_.between('0', '9');
        press_key(window, Qt::Key(key), dice_.percent(90) ? Qt::NoModifier : Qt::ControlModifier);
    } else {
        const QString text = any_text(dice_.percent(30));
        const QPointer alive{&window};
        act(window, "type " + in_quotes(from_qt(text)), [&window, text] { type_into(window, text); });
        // Return follows only if this window is still in front; otherwise it would answer whatever
        // dialog the text brought up.
        if (alive && !app_.exit_code() && &app_.front_window() == &window && dice_.percent(70))
            press_key(window, Qt::Key_Return);
    }
}

void Walker::press_key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The focus is looked up when the action runs, not when it is described.
    act(window, "key " + from_qt(QKeySequence{modifiers | key}.toString()),
        [&window, key, modifiers] { QTest::keyClick(keyboard_holder(window), key, modifiers); });
}

// A field that expects a number gets one 95 times in 100, any other field 20 times. "1" and "2"
// stand twice among the usual numbers, which doubles their chance.
QString Walker::any_text(bool number_expected)
{
    const bool usual = dice_.percent(75);
    if (dice_.percent(number_expected ? 95 : 20))
        return usual ? dice_.one_of(usual_numbers) : dice_.one_of(odd_numbers);
    return usual ? dice_.one_of(usual_names) : dice_.one_of(odd_names);
}

QString Walker::any_file(const QStringList& patterns)
{
    const QDir folder{to_qt(files_)};
    // An empty pattern list matches every file. Sorting by name makes the same roll pick the same
    // file, whatever order the file system lists them in.
    const QStringList names =
        folder.entryList(dice_.percent(85) ? patterns : QStringList{}, QDir::Files, QDir::Name);
    // Names not taken from the listing are used when nothing matches, and otherwise a quarter of
    // the time. One of them lies in a subfolder.
    if (names.empty() || dice_.percent(25))
        return folder.filePath(dice_.one_of({"new", "other", "missing/new"}));
    return folder.filePath(dice_.one_of(names));
}

} // namespace tessel::walk
