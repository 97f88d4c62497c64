// The circuit compiler, which makes the job's parts list, wiring list and net names from its schematic.
#pragma once

#include "platform/progress.h"

#include <functional>
#include <string>
#include <string_view>

namespace tessel {

enum class CompileFault { none, missing_devices, naming_errors, bad_reference };

struct CompileOutcome {
    CompileFault fault = CompileFault::none;
    std::string fault_text{};          // A report, or for `bad_reference` a message.
    int unassigned_symbols = 0;        // They have no number, and so no part and no pins.
    bool too_many_power_names = false; // The power pins were then left out.
};

/// Tells the user of a mistake that the run goes on past, while its stage is still the one shown.
using CompileWarning = std::function<void(std::string_view)>;

/// The job must have a circuit. After a fault its lists are as they were.
CompileOutcome circomp_compile(Progress& progress, const CompileWarning& warn = {});

} // namespace tessel
