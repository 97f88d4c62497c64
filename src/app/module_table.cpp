/*
 * Pairs the name of each module with the function that runs it. main passes the table to
 * CTessel2App, whose Run hands it to mod_dispatch. The names are those that the start menu and the
 * job menu give to mod_chain, so a name changed here must change there as well: "sroute", for one,
 * is what the job menu chains to for the rip-up router.
 */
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

// A new module needs its header above and a row here and, to be started from the job menu, a row
// in module_commands of job_menu.cpp.
ModuleTable app_modules()
{
    // The start module must come first.
    static constexpr Module modules[] = {
        {"tessel", tessel_module},     {"util2", util2_module},       {"devlib", devlib_module},
        {"cir", cir_module},           {"circomp", circomp_module},   {"partwire", partwire_module},
        {"outled", outled_module},     {"profed", profed_module},     {"layout", layout_module},
        {"digitise", digitise_module}, {"art", art_module},           {"artcheck", artcheck_module},
        {"anfgen", anfgen_module},     {"maskgen", maskgen_module},   {"aroute", aroute_module},
        {"renumber", renumber_module}, {"driltape", driltape_module}, {"phoplot", phoplot_module},
        {"penplot", penplot_module},   {"cctroute", cctroute_module}, {"tsspice", tsspice_module},
        {"dxf", dxf_module},           {"futurein", futurein_module}, {"sroute", sroute_module},
        {"ingerber", ingerber_module},
    };
    // The array is static so that it outlives the call, as a table that refers to it needs.
    return modules;
}

} // namespace tessel
