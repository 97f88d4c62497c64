// The files of a small job of the predecessor program, the same as nearly as can be in both generations.
#pragma once

#include "database/predecessor/readers.h"
#include "support/scratch_folder.h"

#include <map>

namespace tessel {

/// Each file's bytes by its extension.
std::map<std::string, std::string> predecessor_job_files(predecessor::Generation generation);

/// Writes them, named in capitals, as job 7 "DEMO" with an index, and gives the path of the index.
std::string write_predecessor_job(const ScratchFolder& folder, predecessor::Generation generation);

} // namespace tessel
