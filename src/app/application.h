// One run of the program, from checking the installation to the end of the last module.
#pragma once

#include "shell/command_hooks.h"
#include "shell/module_runtime.h"

namespace tessel {

/// Needs a QApplication, whose event loop it never enters: the modules' waits pump the events.
class CTessel2App {
public:
    explicit CTessel2App(ModuleTable modules);
    ~CTessel2App();

    /// Prepares the installation folder and the settings, and shows the main frame. False after a message.
    [[nodiscard]] bool InitInstance();

    /// Starts the drawing layer and runs the modules. Gives the program's exit code.
    int Run();

private:
    ModuleTable modules_;
    CommandHooks hooks_;
};

} // namespace tessel
