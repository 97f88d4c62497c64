// The widgets of the two status bars. Modules write to them through status_panes.h.
#pragma once

#include <QObject>

#include <map>

class QLabel;
class QStatusBar;

namespace tessel {

enum class Pane {
    menu_help,
    mode_word,
    prompt,
    caps_lock,
    num_lock,
    scroll_lock,
    grid_info,
    no_45,
    no_snap,
    grid_shift,
    cursor_delta,
};

class StatusBars : public QObject {
public:
    explicit StatusBars(QWidget* frame);

    QStatusBar* main_bar() const { return main_bar_; }
    QStatusBar* top_bar() const { return top_bar_; }

    QString text(Pane pane) const;
    void show(Pane pane, const QString& text);

    /// Shows or blanks the fixed text of an indicator.
    void light(Pane indicator, bool on);

protected:
    /// Qt tells the state of the lock keys only along with key events, so all of them are watched.
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QLabel* add_pane(QStatusBar* bar, Pane pane, const char* text, int stretch = 0);

    QStatusBar* main_bar_;
    QStatusBar* top_bar_;
    std::map<Pane, QLabel*> panes_;
};

} // namespace tessel
