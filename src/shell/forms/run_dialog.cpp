/*
 * Runs a button's work synchronously inside its click handler, between two calls of set_running()
 * that grey the buttons and mark the dialog busy. The work reports through status() and advance(),
 * and has to poll stop_requested(), which lets events in so that keyPressEvent() can note an
 * Escape.
 */
#include "shell/forms/run_dialog.h"

#include "platform/scope_exit.h"
#include "platform/ui/event_pump.h"

#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

namespace tessel {

void RunDialog::status(std::string_view text)
{
    set_status(text);
}

void RunDialog::advance(int done, int total)
{
    // Multiplied in 64 bits so that large counts don't overflow; 1 of 3 gives 33, and a total of
    // zero gives 0.
    const int percent = total > 0 ? static_cast<int>(std::int64_t{100} * done / total) : 0;
    // An unchanged percentage returns before the pause, so 1000 even steps pause 100 times.
    if (!bar_ || percent == bar_->value())
        return;
    bar_->setValue(percent);
    if (step_pause_ms_ > 0)
        pump_pause(step_pause_ms_);
}

bool RunDialog::stop_requested()
{
    pump_now_and_then();
    return std::exchange(escape_pressed_, false);
}

QPushButton* RunDialog::add_run_button(Form area, std::string_view text, std::function<void()> run)
{
    return run_buttons_.emplace_back(area.button(text, [this, run = std::move(run)] {
        QWidget* const focused = focusWidget();
        set_running(true);
        const ScopeExit finished{[&] {
            set_running(false);
            // A button retired during the run stays disabled, so OK takes the focus instead.
            if (focused && !focusWidget())
                (focused->isEnabled() ? focused : ok_button())->setFocus();
        }};
        run();
    }));
}

void RunDialog::add_progress_bar(int step_pause_ms)
{
    step_pause_ms_ = step_pause_ms;
    bar_ = new QProgressBar;
    bar_->setAccessibleName("Progress");
    bar_->setTextVisible(false);
    bar_->setValue(0);
    form().add({}, bar_);
}

void RunDialog::retire(QPushButton* button)
{
    // Left in the list, it would be enabled again when the next run ends.
    std::erase(run_buttons_, button);
    button->setEnabled(false);
}

void RunDialog::keyPressEvent(QKeyEvent* event)
{
    // A key still held down when the run has stopped must not go on to close the dialog.
    if (event->key() == Qt::Key_Escape && (running_ || event->isAutoRepeat()))
        escape_pressed_ = true;
    else
        FormDialog::keyPressEvent(event);
}

void RunDialog::set_running(bool running)
{
    // Greying the button that has the focus would pass it on to the next field.
    if (QWidget* const focused = focusWidget(); running && focused)
        focused->clearFocus();
    running_ = running;
    // Cleared at both ends, so a press left over from one run can't stop the next.
    escape_pressed_ = false;
    set_busy(running);
    for (QPushButton* button : run_buttons_)
        button->setEnabled(!running);
}

} // namespace tessel
