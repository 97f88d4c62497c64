#include "shell/module_runtime.h"

#include "graphics/input.h"
#include "graphics/screen.h"
#include "platform/scope_exit.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/command_wait.h"
#include "shell/control_bar.h"
#include "shell/menus.h"
#include "shell/status_panes.h"

#include <algorithm>
#include <string>

namespace tessel {
namespace {

constexpr std::string_view start_module = "tessel";
constexpr std::string_view util2_module = "util2";

/// Thrown by `mod_chain`. It is no `std::exception`, so a module's own handlers let it pass.
struct ModuleHandover {
    std::string name;
    std::string argument;
};

std::string_view running_module;

/// The callbacks may refer to the frames of the module that has just been unwound.
void drop_module_callbacks()
{
    mod_set_band_callback({});
    mod_set_move_callback({});
    graf_mode_off();
}

void prepare_frame_for(std::string_view name)
{
    ui_close_control_bars();
    if (name == start_module)
        ui_set_toolbar(ToolbarId::start);
    else if (name == util2_module)
        ui_set_toolbar(ToolbarId::job);
    ui_show_mode_word("");
    ui_show_prompt("");
    // Keys typed in the last module were meant for it, and would answer the next one's first question.
    vdu_flush_keys();
}

void enter(const Module& module, std::string_view argument)
{
    const ScopeExit leave{drop_module_callbacks};
    running_module = module.name;
    module.entry(argument);
}

void run_module(ModuleTable modules, const ModuleHandover& next)
{
    prepare_frame_for(next.name);
    const auto module = std::ranges::find(modules, next.name, &Module::name);
    if (module != modules.end())
        return enter(*module, next.argument);

    show_message(strprintf("Error: Missing Tessel2 module\n\n    ** %s %s**\n", next.name.c_str(),
                           next.argument.c_str()),
                 "Tessel2 Internal Error");
    enter(modules.front(), "");
}

} // namespace

void mod_dispatch(ModuleTable modules)
{
    ModuleHandover next{std::string{modules.front().name}, ""};
    for (;;) {
        try {
            return run_module(modules, next);
        } catch (const ModuleHandover& handover) {
            next = handover;
        }
    }
}

std::string_view mod_running_module()
{
    return running_module;
}

void mod_chain(std::string_view name, std::string_view argument)
{
    throw ModuleHandover{std::string{name}, std::string{argument}};
}

void mod_return_to_job_menu()
{
    mod_chain(util2_module);
}

} // namespace tessel
