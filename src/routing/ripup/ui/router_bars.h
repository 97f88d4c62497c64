// The rip-up router's row of buttons, and the status bar that shows how a run is going.
#pragma once

#include "database/router_settings.h"
#include "routing/ripup/engine/host.h"
#include "shell/control_bar.h"

class QLabel;
class QPushButton;

namespace tessel::ripup {

class RouterButtonBar : public ControlBar {
public:
    RouterButtonBar();

    /// Stop Routing is the one button that works during a run, and only then.
    void show_routing(bool routing);

private:
    std::vector<QPushButton*> idle_buttons_;
    QPushButton* stop_button_ = nullptr;
};

class RouterStatusBar : public ControlBar {
public:
    RouterStatusBar();

    void show_progress(RouterStep step, const SrProgress& progress);

private:
    QLabel* add_pane(const char* name, const char* widest_text);

    QLabel* mode_;
    std::vector<QLabel*> numbers_;
};

} // namespace tessel::ripup
