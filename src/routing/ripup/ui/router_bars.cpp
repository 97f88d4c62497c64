/*
 * Builds the router's two bars. The button bar turns clicks into commands and switches between an
 * idle and a routing state; the status bar writes each progress report into a row of panes.
 * Neither refers to the run itself.
 */
#include "routing/ripup/ui/router_bars.h"

#include "routing/ripup/step_driver.h"
#include "shell/command_routing.h"

#include <QLabel>
#include <QPushButton>

namespace tessel::ripup {
namespace {

constexpr int pane_padding = 8;

} // namespace

RouterButtonBar::RouterButtonBar() : ControlBar("Router")
{
    const auto add_button = [this](const char* text, Command command) {
        auto* button = new QPushButton{text};
        // A click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [command] { ui_choose_command(command); });
        addWidget(button);
        return button;
    };
    idle_buttons_ = {add_button("Setup Router", Command::ripup_setup),
                     add_button("Setup Layers", Command::ripup_setup_layers),
                     add_button("Start Routing", Command::ripup_start)};
    stop_button_ = add_button("Stop Routing", Command::ripup_stop);
    show_routing(false);
}

void RouterButtonBar::show_routing(bool routing)
{
    for (QPushButton* button : idle_buttons_)
        button->setEnabled(!routing);
    stop_button_->setEnabled(routing);
}

// `mode_` is made before `numbers_` is constructed, so `add_pane` may use the base class but must
// not touch `numbers_`. This also puts the Mode pane first.
RouterStatusBar::RouterStatusBar()
    : ControlBar("Router Status", Qt::BottomToolBarArea), mode_(add_pane("Mode", "Signal-R    "))
{
    // The order must match that of the values in `show_progress`.
    for (const char* name : {"    Pass", "    Nroutes", "    Maxdone", "    Done", "    Nvias", "    Ripped"})
        numbers_.push_back(add_pane(name, "0000"));
}

QLabel* RouterStatusBar::add_pane(const char* name, const char* widest_text)
{
    auto* label = new QLabel{name};
    label->setContentsMargins(pane_padding / 2, 0, pane_padding / 2, 0);
    auto* value = new QLabel;
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Room for the widest usual text keeps the bar from shifting as values change; a longer number
    // can still widen the pane.
    value->setMinimumWidth(fontMetrics().horizontalAdvance(widest_text) + pane_padding);
    // The names carry leading spaces as a gap on screen, which the accessible name does without.
    value->setAccessibleName(label->text().trimmed());
    addWidget(label);
    addWidget(value);
    return value;
}

void RouterStatusBar::show_progress(RouterStep step, const SrProgress& progress)
{
    mode_->setText(step_name(step));
    // Matched to the panes by position: `total` goes under Nroutes and `routed` under Maxdone. A
    // seventh value would need a seventh pane, as the loop below runs over the values.
    const std::array values{progress.pass,   progress.total, progress.routed,
                            progress.done(), progress.vias,  progress.ripped};
    for (size_t pane = 0; pane < values.size(); ++pane)
        numbers_[pane]->setNum(values[pane]);
}

} // namespace tessel::ripup
