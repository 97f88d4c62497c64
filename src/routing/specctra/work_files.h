// The files in the work folder through which Tessel and the external router talk.
#pragma once

#include "database/router_settings.h"
#include "platform/result.h"

namespace tessel {

/// Full paths.
struct CctWorkFiles {
    std::string folder;
    std::string design;
    std::string script;
    std::string manual_save_script;
    std::string wires; // The router writes the last three.
    std::string status;
    std::string routes;
};

/// Fails when the folder is missing. The names come with a design file, which anybody may have made, so it
/// also fails on one that could lead out of the folder or add commands to a script.
Result<CctWorkFiles> cct_work_files(const CctSettings& settings, const std::string& work_folder);

} // namespace tessel
