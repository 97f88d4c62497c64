#include "platform/ui/event_pump.h"

#include "platform/scope_exit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

namespace tessel {
namespace {

bool pauses_enabled = true;
bool pump_always = false;
bool quit_requested = false;
int pumps_running = 0;

void pump(QEventLoop::ProcessEventsFlags flags)
{
    const ScopedValue nesting{pumps_running, pumps_running + 1};
    QCoreApplication::processEvents(flags);
    // Only an event loop's exec() deletes closed windows by itself, and the application never runs one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const bool outermost = pumps_running == 1 && QThread::currentThread()->loopLevel() == 0;
    if (outermost && std::exchange(quit_requested, false))
        throw QuitRequest{};
}

} // namespace

void pump_wait()
{
    pump(QEventLoop::WaitForMoreEvents);
}

void pump_pending()
{
    pump(QEventLoop::AllEvents);
}

void pump_input_so_far()
{
    // A round trip to the window system, which then has sent every event that it had before.
    QGuiApplication::sync();
    pump_pending();
}

void pump_now_and_then()
{
    constexpr int interval_ms = 30;
    static QDeadlineTimer next;
    if (!pump_always && !next.hasExpired())
        return;
    pump_pending();
    next.setRemainingTime(interval_ms);
}

void pump_every_time(bool every_time)
{
    pump_always = every_time;
}

void pump_pause(int milliseconds)
{
    pump_pending();
    if (!pauses_enabled)
        return;
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(milliseconds);
    while (timer.isActive())
        pump_wait();
}

void pump_enable_pauses(bool enabled)
{
    pauses_enabled = enabled;
}

void pump_request_quit(bool requested)
{
    quit_requested = requested;
}

} // namespace tessel
