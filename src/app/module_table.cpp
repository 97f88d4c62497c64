#include "app/module_table.h"

#include "app/job_menu.h"
#include "app/start_menu.h"
#include "schematic/editor/ui/schematic_module.h"

namespace tessel {

ModuleTable app_modules()
{
    // The start module must come first.
    static constexpr Module modules[] = {
        {"tessel", start_menu_module},
        {"util2", job_menu_module},
        {"cir", cir},
    };
    return modules;
}

} // namespace tessel
