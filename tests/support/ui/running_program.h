// One run of the program inside a test, which goes on only while the test lets it.
#pragma once

#include "shell/module_runtime.h"
#include "support/ui/fiber.h"

#include <QObject>

#include <exception>
#include <functional>
#include <optional>

namespace tessel {

class RunningProgram : public QObject {
public:
    using Condition = std::function<bool()>;

    /// Nothing runs before the first `run_until_idle`.
    explicit RunningProgram(ModuleTable modules);

    /// Dismisses the open dialogs and unwinds the running module.
    ~RunningProgram() override;

    /// Queues `action` as an event of the program's.
    void post(std::function<void()> action);

    /// Returns once the program has ended, or waits for input with nothing left to do and `condition` holds.
    /// An exception that has escaped from a module is thrown on from here.
    void run_until_idle(Condition condition = {});

    /// Makes the next run also return whenever the program takes events while `condition` holds.
    void interrupt_when(Condition condition);

    std::optional<int> exit_code() const { return exit_code_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void run_application(ModuleTable modules);
    void on_about_to_block();
    void on_awake();
    void resume();

    Fiber fiber_;
    Condition awaited_;
    Condition interruption_;
    bool events_seen_ = false;
    bool action_pending_ = false;
    std::optional<int> exit_code_;
    std::exception_ptr escaped_;
};

} // namespace tessel
