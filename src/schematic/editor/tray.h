// What may go into the parts tray, the short list of devices and macros that symbols are placed from.
#pragma once

#include "schematic/editor/schematic.h"

namespace tessel::circuit_editor {

std::vector<TrayEntry> job_library_entries(const DeviceLibrary& library);

/// The offers whose names the tray lacks, sorted for choosing from: numbers by value, other names without
/// regard to case, and equal names by their source.
std::vector<TrayEntry> tray_candidates(const std::vector<TrayEntry>& tray, std::vector<TrayEntry> offers);

/// Does nothing when the tray has that name. A device that the job has already is taken from the job.
void add_to_tray(Schematic& schematic, TrayEntry entry);

} // namespace tessel::circuit_editor
