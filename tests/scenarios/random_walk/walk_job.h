// What a random walk works on: a small job with some of everything, and files to open and import.
#pragma once

#include "database/design.h"
#include "support/scratch_folder.h"

namespace tessel::walk {

/// A schematic, placed and unplaced parts, a plane, copper of every kind, open connections and a silk screen.
Design starting_design();

/// Gives the folder that it has put them in.
std::string write_sample_files(const ScratchFolder& home);

void expect_file_holds(const std::string& path, const Design& design);

} // namespace tessel::walk
