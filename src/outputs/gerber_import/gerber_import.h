// Adds the Gerber files that the settings name to the open job's artwork: all of them, or none.
#pragma once

#include "outputs/gerber_import/import_settings.h"
#include "platform/progress.h"

namespace tessel {

struct GerberImportOutcome {
    enum class Kind { imported, unreadable_file, faulty_files };

    Kind kind = Kind::imported;
    std::string text{}; // Why the file can't be read, or the report of the faults.
    int layer = 0;      // Of the unreadable file.
};

/// Unless it succeeds, the artwork and the sizes table are as they were.
GerberImportOutcome gi_import(const GerberImportSettings& settings, Progress& progress);

} // namespace tessel
