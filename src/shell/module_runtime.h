// The hand-over of control between the named modules, of which exactly one runs at a time.
#pragma once

#include <span>
#include <string_view>

namespace tessel {

/// A module ends by calling `mod_chain`. Only the start module returns, which ends the program.
using ModuleEntry = void (*)(std::string_view argument);

struct Module {
    std::string_view name;
    ModuleEntry entry;
};

/// The first row is the start module.
using ModuleTable = std::span<const Module>;

/// Runs the start module, and then whichever module is chained to, until one returns.
void mod_dispatch(ModuleTable modules);

std::string_view mod_running_module();

/// Ends the running module, unwinding its frames, and starts the named one.
/// It throws, so it must never be called from a Qt handler: post a command instead.
[[noreturn]] void mod_chain(std::string_view name, std::string_view argument = {});

[[noreturn]] void mod_return_to_job_menu();

constexpr std::string_view mod_version_string()
{
    return "2*60a";
}

} // namespace tessel
