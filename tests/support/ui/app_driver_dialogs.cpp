// The driver's work in dialogs, control bars and message boxes.
#include "support/ui/app_driver.h"

#include "platform/ui/qt_text.h"
#include "shell/view.h"
#include "support/ui/widget_search.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <algorithm>

namespace tessel {
namespace {

/// The field itself, or the part of it that is of that kind, as a spin box has an edit inside.
template <typename Widget>
Widget* part_of(QWidget& field)
{
    // The cast comes first because findChild looks only at descendants and would miss a field that
    // is itself of the kind.
    auto* whole = qobject_cast<Widget*>(&field);
    return whole ? whole : field.findChild<Widget*>();
}

// Gives the field as the kind of widget an action needs, or throws. The label serves only for the
// error text.
template <typename Widget>
Widget& as(QWidget& field, std::string_view label)
{
    if (Widget* widget = part_of<Widget>(field))
        return *widget;
    throw DriverError{in_quotes(label) + " is not a " + Widget::staticMetaObject.className()};
}

// Null when nothing modal is open or the modal window is of another kind, so callers test it
// before use.
QMessageBox* message_box()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Moves the focus on, as a user would after typing. In the view's own window, as with a control
// bar, it goes to the view; elsewhere Tab takes it to the next field.
void leave_field(QWidget& field)
{
    if (field.window() == ui_active_view().window())
        ui_active_view().setFocus();
    else
        QTest::keyPress(&field, Qt::Key_Tab);
}

/// A click also takes the focus, so the field that had it is checked first.
void click_button(QAbstractButton& button)
{
    // Taking the focus can run handlers of the field that loses it. Should they destroy the
    // button, the QPointer turns null and the click is dropped.
    const QPointer alive{&button};
    if (button.focusPolicy() & Qt::ClickFocus)
        button.setFocus();
    if (alive)
        button.click();
}

QPoint bring_into_sight(QAbstractItemView& list, const QModelIndex& line)
{
    list.scrollTo(line);
    return list.visualRect(line).intersected(list.viewport()->rect()).center();
}

} // namespace

// For actions only: a greyed field throws here, while value, is_checked and is_enabled go straight
// to find_field and can read one.
QWidget& AppDriver::usable_field(std::string_view label) const
{
    QWidget& field = find_field(usable_window(), label);
    if (!field.isEnabled())
        throw DriverError{in_quotes(label) + " is greyed"};
    return field;
}

void AppDriver::focus(std::string_view label)
{
    // With this reason a line edit selects its text, as when a user tabs into it.
    act([field = &usable_field(label)] { field->setFocus(Qt::TabFocusReason); });
}

void AppDriver::fill(std::string_view label, std::string_view text)
{
    auto& edit = as<QLineEdit>(usable_field(label), label);
    if (edit.isReadOnly())
        throw DriverError{in_quotes(label) + " can't be edited"};
    act([&edit, typed = to_qt(text)] {
        edit.setFocus();
        // The edit inside a spin box hands its focus to the spin box, so the keys go to whichever
        // widget really holds it.
        QWidget& field = *edit.window()->focusWidget();
        edit.selectAll();
        QTest::keyClick(&field, Qt::Key_Delete);
        // Qt's codes for the basic letters are those of the capitals: 'a' goes out as Key_A, 0x41,
        // with "a" as its text. An empty text just leaves the field cleared.
        for (const QChar letter : typed)
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key(letter.toUpper().unicode()), QString{letter},
                                {});
        leave_field(field);
    });
}

// Presses only when the state differs, so a greyed box already in the wanted state raises no
// error.
void AppDriver::check(std::string_view label, bool on)
{
    if (is_checked(label) != on)
        press(label);
}

void AppDriver::press(std::string_view button)
{
    act([pressed = &as<QAbstractButton>(usable_field(button), button)] { click_button(*pressed); });
}

void AppDriver::choose(std::string_view label, std::string_view entry)
{
    auto& box = as<QComboBox>(usable_field(label), label);
    std::vector<std::string> entries;
    for (int index = 0; index < box.count(); ++index)
        entries.push_back(from_qt(box.itemText(index)));
    // Qt keeps the activated signals for a user's choice and setCurrentIndex does not emit them,
    // so they are sent by hand.
    act([&box, index = index_of_text(entries, entry)] {
        box.setCurrentIndex(index);
        Q_EMIT box.activated(index);
        Q_EMIT box.textActivated(box.currentText());
    });
}

void AppDriver::page(std::string_view tab)
{
    auto& tabs = as<QTabBar>(usable_window(), tab);
    std::vector<std::string> titles;
    for (int index = 0; index < tabs.count(); ++index)
        titles.push_back(plain_text(tabs.tabText(index)));
    act([&tabs, index = index_of_text(titles, tab)] { tabs.setCurrentIndex(index); });
}

void AppDriver::pick(std::string_view line, std::string_view list)
{
    QAbstractItemView& view = find_list(usable_window(), list);
    act([&view, index = find_line(view, line)] {
        // An item view gets its mouse events through its viewport.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, bring_into_sight(view, index));
    });
}

void AppDriver::double_click(std::string_view line, std::string_view list)
{
    pick(line, list);
    // Looked up afresh, since handlers of the first click may have changed the list.
    QAbstractItemView& view = find_list(usable_window(), list);
    act([&view, index = find_line(view, line)] {
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, bring_into_sight(view, index));
    });
}

void AppDriver::tick(std::string_view line, std::string_view list)
{
    QAbstractItemView& view = find_list(usable_window(), list);
    act([&view, index = find_line(view, line)] {
        view.setCurrentIndex(index);
        // Space flips the check box of the current line, so ticking a ticked line clears it.
        QTest::keyClick(&view, Qt::Key_Space);
    });
}

std::vector<std::string> AppDriver::lines(std::string_view list) const
{
    return list_lines(find_list(usable_window(), list));
}

void AppDriver::choose_file(const std::string& path)
{
    QWidget& chooser = usable_window();
    if (!qobject_cast<QFileDialog*>(&chooser))
        throw DriverError{"No file chooser is open"};
    act([&chooser, path] {
        // Qt's own, non-native file dialog gives its name field this object name.
        chooser.findChild<QLineEdit*>("fileNameEdit")->setText(to_qt(path));
        // QFileDialog makes accept protected, but it is public in QDialog; being virtual, the file
        // dialog's version still runs.
        static_cast<QDialog&>(chooser).accept();
    });
}

std::string AppDriver::chooser_folder() const
{
    const auto* chooser = qobject_cast<QFileDialog*>(&usable_window());
    if (!chooser)
        throw DriverError{"No file chooser is open"};
    return from_qt(chooser->directory().absolutePath());
}

std::string AppDriver::value(std::string_view label) const
{
    QWidget& field = find_field(usable_window(), label);
    // Asked before the line edit, because an editable combo box contains one.
    if (const auto* box = qobject_cast<QComboBox*>(&field))
        return from_qt(box->currentText());
    if (const auto* edit = part_of<QLineEdit>(field))
        return from_qt(edit->text());
    return from_qt(as<QLabel>(field, label).text());
}

bool AppDriver::is_checked(std::string_view label) const
{
    return as<QAbstractButton>(find_field(usable_window(), label), label).isChecked();
}

bool AppDriver::is_enabled(std::string_view label) const
{
    return find_field(usable_window(), label).isEnabled();
}

// Matches any part of a label's stored text, with case, so mnemonic marks and markup count too.
bool AppDriver::shows(std::string_view text) const
{
    return std::ranges::any_of(visible_children<QLabel>(front_window()),
                               [&](const QLabel* label) { return label->text().contains(to_qt(text)); });
}

// Empty when no modal window is open, but also when the open one has no title.
std::string AppDriver::dialog() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal ? from_qt(modal->windowTitle()) : "";
}

std::string AppDriver::message() const
{
    return message_box() ? from_qt(message_box()->text()) : "";
}

std::string AppDriver::answer(std::string_view button)
{
    if (!message_box())
        throw DriverError{"There is no message box to answer with " + in_quotes(button)};
    // Read before the click, which may close and destroy the box.
    std::string text = message();
    act([pressed = &as<QAbstractButton>(find_field(*message_box(), button), button)] { pressed->click(); });
    return text;
}

} // namespace tessel
