#include "outputs/spice/ui/spice_module.h"

#include "database/job.h"
#include "outputs/common/ui/output_files.h"
#include "outputs/spice/spice_netlist.h"
#include "platform/ui/message_box.h"
#include "shell/module_runtime.h"

namespace tessel {

void tsspice_module(std::string_view)
{
    if (job_parts_stamp() < job_circuit_stamp())
        show_error("Your circuit schematic is older than the\nparts and wiring list.\n\n"
                   "You must recompile your circuit before you can extract\na Spice output",
                   "Spice extraction error");
    else if (const auto path = choose_output_file("Save Spice File As"))
        save_output_text(*path, spice_netlist(job(), job_display_name()), "Cannot create Spice file");
    mod_return_to_job_menu();
}

} // namespace tessel
