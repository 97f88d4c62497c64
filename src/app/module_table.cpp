#include "app/module_table.h"

#include "app/job_menu.h"
#include "app/start_menu.h"
#include "layout/artwork/ui/artwork_module.h"
#include "layout/checks/ui/check_module.h"
#include "layout/digitiser/ui/digitiser_module.h"
#include "layout/netcodes/ui/netcode_module.h"
#include "layout/placement/ui/placement_module.h"
#include "layout/profile/ui/profile_editor.h"
#include "layout/silk/ui/silk_module.h"
#include "lists/editor/ui/list_module.h"
#include "lists/outlines/ui/outline_manager.h"
#include "lists/renumber/ui/renumber_module.h"
#include "outputs/drill/ui/drill_module.h"
#include "outputs/dxf/ui/dxf_module.h"
#include "outputs/futurenet/ui/futurenet_module.h"
#include "outputs/gerber_import/ui/gerber_import_module.h"
#include "outputs/penplot/ui/penplot_module.h"
#include "outputs/photoplot/ui/photoplot_module.h"
#include "outputs/spice/ui/spice_module.h"
#include "routing/grid_router/ui/autorouter_module.h"
#include "routing/ripup/ui/ripup_module.h"
#include "routing/specctra/ui/specctra_module.h"
#include "schematic/compiler/ui/compiler_module.h"
#include "schematic/devices/ui/device_manager.h"
#include "schematic/editor/ui/schematic_module.h"

namespace tessel {

ModuleTable app_modules()
{
    // The start module must come first.
    static constexpr Module modules[] = {
        {"tessel", start_menu_module},
        {"util2", job_menu_module},
        {"devlib", devlib},
        {"outled", outled},
        {"cir", cir},
        {"art", art},
        {"aroute", aroute},
        {"partwire", partwire},
        {"renumber", renumber_module},
        {"digitise", digitise_module},
        {"maskgen", maskgen_module},
        {"artcheck", artcheck_module},
        {"anfgen", anfgen_module},
        {"profed", profed},
        {"layout", placement_module},
        {"sroute", sroute},
        {"cctroute", cctroute},
        {"dxf", dxf_module},
        {"ingerber", ingerber},
        {"driltape", drill_module},
        {"futurein", futurein},
        {"phoplot", photoplot_module},
        {"penplot", penplot_module},
        {"circomp", circomp_module},
        {"tsspice", tsspice},
    };
    return modules;
}

} // namespace tessel
