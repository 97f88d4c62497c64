// The run dialog of the checks and the other board modules, which also waits while a status is read.
#pragma once

#include "layout/checks/check_progress.h"
#include "platform/ui/event_pump.h"
#include "shell/forms/run_dialog.h"

namespace tessel {

class LayoutRunDialog : public RunDialog, public CheckProgress {
public:
    using RunDialog::RunDialog;

    void linger() override
    {
        constexpr int reading_time_ms = 200;
        pump_pause(reading_time_ms);
    }
};

} // namespace tessel
