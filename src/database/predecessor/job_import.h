// Jobs of the text-mode predecessor program: a folder with an index and one file per data set.
#pragma once

#include "database/design.h"
#include "platform/result.h"

namespace tessel {

struct PredecessorJobEntry {
    int number = 0; // 1 to 46.
    std::string name{};
    std::string note{}; // Shown beside the name.

    bool operator==(const PredecessorJobEntry&) const = default;
};

/// The jobs of an index ("job.idx") whose parameters file lies beside it.
Result<std::vector<PredecessorJobEntry>> read_predecessor_index(const std::string& path);

/// Makes job `number` of the folder the open job, whichever generation wrote it. Returns the names of
/// the files that exist but could not be read; their data sets stay empty.
std::vector<std::string> job_import_dos(const std::string& folder, int number, const std::string& name);

} // namespace tessel
