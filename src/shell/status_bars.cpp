#include "shell/status_bars.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace tessel {
namespace {

constexpr int menu_help_width = 300;
constexpr int text_pane_width = 100;
constexpr int text_indent = 3;

// The bits of the window system's modifier state.
constexpr quint32 caps_lock_bit = 0x02;
constexpr quint32 num_lock_bit = 0x10;

} // namespace

StatusBars::StatusBars(QWidget* frame)
    : QObject(frame), main_bar_(new QStatusBar{frame}), top_bar_(new QStatusBar{frame})
{
    add_pane(main_bar_, Pane::menu_help, "")->setMinimumWidth(menu_help_width);
    add_pane(main_bar_, Pane::mode_word, "Command Ind")->setMinimumWidth(text_pane_width);
    add_pane(main_bar_, Pane::prompt, "Message Ind", 1);
    add_pane(main_bar_, Pane::caps_lock, "CAP")->clear();
    add_pane(main_bar_, Pane::num_lock, "NUM")->clear();
    add_pane(main_bar_, Pane::scroll_lock, "SCRL")->clear();

    top_bar_->setSizeGripEnabled(false);
    add_pane(top_bar_, Pane::grid_info, "Gridinfo", 1);
    add_pane(top_bar_, Pane::no_45, "45 OFF");
    add_pane(top_bar_, Pane::no_snap, "SNAP OFF");
    add_pane(top_bar_, Pane::grid_shift, "GRIDSHIFT");
    add_pane(top_bar_, Pane::cursor_delta, " DX -00.000  DY -00.000 (in)");

    // A pane that finds no room is cut off rather than widening the window, which might then no longer fit a
    // screen that shows everything at twice the size.
    for (QStatusBar* bar : {main_bar_, top_bar_})
        bar->setSizePolicy(QSizePolicy::Ignored, bar->sizePolicy().verticalPolicy());

    qApp->installEventFilter(this);
}

/// The first text is also the pane's name, and its width unless the pane stretches.
QLabel* StatusBars::add_pane(QStatusBar* bar, Pane pane, const char* text, int stretch)
{
    auto* label = new QLabel{text};
    label->setAccessibleName(text);
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::StyledPanel);
    label->setIndent(text_indent);
    label->setMinimumWidth(stretch > 0 ? text_pane_width : label->sizeHint().width() + text_indent);
    if (stretch > 0)
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(label, stretch);
    return panes_[pane] = label;
}

QString StatusBars::text(Pane pane) const
{
    return panes_.at(pane)->text();
}

void StatusBars::show(Pane pane, const QString& text)
{
    // A second line would make the bar taller, and so resize and redraw the view.
    const QString line = QString{text}.replace('\n', ' ');
    QLabel* label = panes_.at(pane);
    if (label->text() == line)
        return;
    label->setText(line);
    if (pane == Pane::mode_word || pane == Pane::prompt)
        label->repaint();
}

void StatusBars::light(Pane indicator, bool on)
{
    show(indicator, on ? panes_.at(indicator)->accessibleName() : QString{});
}

bool StatusBars::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !receiver->isWindowType())
        return false;

    // An event carries the state from before its own key went down.
    const auto& press = static_cast<const QKeyEvent&>(*event);
    const auto locked = [&](Qt::Key key, bool before) { return before != (press.key() == key); };
    light(Pane::caps_lock, locked(Qt::Key_CapsLock, press.nativeModifiers() & caps_lock_bit));
    light(Pane::num_lock, locked(Qt::Key_NumLock, press.nativeModifiers() & num_lock_bit));
    light(Pane::scroll_lock, locked(Qt::Key_ScrollLock, !text(Pane::scroll_lock).isEmpty()));
    return false;
}

} // namespace tessel
