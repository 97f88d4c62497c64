/*
 * Chooses the path afresh on each call, using the environment variable's value unchanged when set.
 */
#include "database/ini_file.h"

#include "platform/files.h"
#include "platform/installation.h"

#include <cstdlib>

namespace tessel {

std::string cfg_ini_file_path()
{
    const char* const named = std::getenv("KADT3INI");
    return named ? named : join_path(configuration_folder(), "KADMOOR.INI");
}

} // namespace tessel
