// Moving, turning, copying and deleting what lies in a rectangle of the page.
#pragma once

#include "editing/region.h"
#include "schematic/editor/schematic.h"

namespace tessel::circuit_editor {

/// Moves or turns every vertex inside, so a wire that leaves the region is stretched.
void move_region(Schematic& schematic, const Box& region, const RegionTarget& target);

/// The copies are unallocated and have no signal names.
void copy_region(Schematic& schematic, const Box& region, Point lower_left);
void delete_region(Schematic& schematic, const Box& region);

/// What lies wholly inside, as the only page of a schematic of its own with just the devices that it uses,
/// measured from the region's lower left corner.
Schematic cut_out_region(const Schematic& schematic, const Box& region);

/// Adds such a cut-out to the page, unallocated, and to the library the devices that it lacks.
void paste_cut_out(Schematic& schematic, const Schematic& cut_out, Point lower_left);

} // namespace tessel::circuit_editor
