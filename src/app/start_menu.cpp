#include "app/start_menu.h"

#include "database/job.h"
#include "shell/command_wait.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/status_panes.h"

namespace tessel {

void start_menu_module(std::string_view)
{
    mod_set_menu(MenuId::start);
    mod_set_mode(ModeWord::start_menu);
    job_set_title();
    do
        ui_clear_indicators();
    while (mod_get_menu_command() != Command::exit);
}

} // namespace tessel
