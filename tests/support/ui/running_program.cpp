/*
 * Runs the application on a fiber and gives control back to the test once the application waits
 * with nothing left to do. post queues an action and run_until_idle resumes the fiber; the
 * dispatcher's signals, sent from within the application's own event loops, then decide when to
 * yield. An exception is kept on the fiber and thrown again in run_until_idle, as it must not
 * leave the fiber's body.
 */
#include "support/ui/running_program.h"

#include "app/application.h"
#include "database/job.h"
#include "platform/ui/event_pump.h"
#include "shell/main_frame.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace tessel {
namespace {

/// Generous, since the sanitizers slow a router many times over.
constexpr unsigned longest_action_seconds = 200;
constexpr int most_windows_to_dismiss = 50;
constexpr QSize frame_size{1100, 800};

[[noreturn]] void give_up(std::string_view reason)
{
    // Called from a signal handler too, where write is allowed but the C and C++ streams are not.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, reason.data(), reason.size());
    std::abort();
}

void dismiss_front_window()
{
    // done ends even a message box without an escape button, which would ignore close.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->done(QDialog::Rejected);
    else if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    else
        ui_main_frame().close();
}

} // namespace

RunningProgram::RunningProgram(ModuleTable modules) : fiber_([this, modules] { run_application(modules); })
{
    pump_enable_pauses(false);
    std::signal(SIGALRM, [](int) { give_up("The program never came to wait for input\n"); });
    qApp->installEventFilter(this);
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &RunningProgram::on_about_to_block);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &RunningProgram::on_awake);
}

RunningProgram::~RunningProgram()
{
    awaited_ = interruption_ = {};
    pump_every_time(false);
    pump_request_quit(true);
    for (int attempt = 0; !fiber_.finished(); ++attempt) {
        if (attempt == most_windows_to_dismiss)
            give_up("The program is in a wait that never ends\n");
        // One window goes per round, as closing it may reveal or open another. resume is called
        // directly, so that no kept exception is thrown from the destructor.
        post(dismiss_front_window);
        resume();
    }
    pump_request_quit(false);
    job_discard();
}

void RunningProgram::run_application(ModuleTable modules)
{
    try {
        CTessel2App application{modules};
        ui_main_frame().resize(frame_size);
        exit_code_ = application.InitInstance() ? application.Run() : EXIT_FAILURE;
    } catch (...) {
        escaped_ = std::current_exception();
        exit_code_ = EXIT_FAILURE;
    }
}

void RunningProgram::post(std::function<void()> action)
{
    action_pending_ = true;
    const auto handler = [this, action = std::move(action)] {
        // Cleared before the action runs, because the action may open a dialog with a loop of its
        // own, and that loop must be able to yield.
        action_pending_ = false;
        action();
    };
    QMetaObject::invokeMethod(this, handler, Qt::QueuedConnection);
}

void RunningProgram::interrupt_when(Condition condition)
{
    interruption_ = std::move(condition);
    // A long computation looks at its events only now and then, and could otherwise finish unseen.
    pump_every_time(true);
}

void RunningProgram::run_until_idle(Condition condition)
{
    awaited_ = std::move(condition);
    if (!fiber_.finished())
        resume();
    // Both conditions hold for one run only.
    awaited_ = interruption_ = {};
    pump_every_time(false);
    if (escaped_)
        std::rethrow_exception(std::exchange(escaped_, nullptr));
}

void RunningProgram::resume()
{
    // Counts as an event, so the program gets at least one full round before it can be called
    // idle.
    events_seen_ = true;
    QAbstractEventDispatcher::instance()->wakeUp();
    alarm(longest_action_seconds);
    fiber_.resume();
    alarm(0);
}

bool RunningProgram::eventFilter(QObject*, QEvent*)
{
    events_seen_ = true;
    return false;
}

/// Qt also says this with events still queued, or before the waiting module has looked at what a handler has
/// just given it. So the program is idle only after a whole round of its wait in which nothing happened.
void RunningProgram::on_about_to_block()
{
    // The test's side may run event loops as well, and there is nothing to yield from there.
    if (!fiber_.is_running())
        return;
    if (std::exchange(events_seen_, false) || action_pending_)
        QAbstractEventDispatcher::instance()->wakeUp();
    else if (!awaited_ || awaited_())
        fiber_.yield();
}

void RunningProgram::on_awake()
{
    // A pending action holds the interruption back, so that the program handles it first.
    if (fiber_.is_running() && !action_pending_ && interruption_ && interruption_())
        fiber_.yield();
}

} // namespace tessel
