// A dialog whose buttons start runs, one at a time, that report in its status line and progress bar.
#pragma once

#include "platform/progress.h"
#include "shell/forms/form_dialog.h"

#include <vector>

class QProgressBar;

namespace tessel {

class RunDialog : public FormDialog, public virtual Progress {
public:
    using FormDialog::FormDialog;

    void status(std::string_view text) override;
    void advance(int done, int total) override;
    /// True once for each press of Escape during a run.
    bool stop_requested() override;

protected:
    /// While `run` is at work, all such buttons are greyed and the dialog can't be closed.
    QPushButton* add_run_button(Form area, std::string_view text, std::function<void()> run);
    /// Each step of the bar stays in view for at least `step_pause_ms`.
    void add_progress_bar(int step_pause_ms = 0);
    /// Greys a run button for good.
    void retire(QPushButton* button);
    bool running() const { return running_; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    void set_running(bool running);

    std::vector<QPushButton*> run_buttons_;
    QProgressBar* bar_ = nullptr;
    int step_pause_ms_ = 0;
    bool running_ = false;
    bool escape_pressed_ = false;
};

} // namespace tessel
