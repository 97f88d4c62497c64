// Edits of an outline's pads and of the job's outline library. Points are offsets from the outline's datum.
#pragma once

#include "database/parts.h"

#include <optional>

namespace tessel {

/// Pin numbers at the end that have no pad are forgotten.
void ol_drop_unused_tail(OutlineRecord& outline);

void ol_shift_pads(OutlineRecord& outline, Point shift);

/// The index of the nearest pad within picking distance, the first among equals.
std::optional<int> ol_pick_pad(const OutlineRecord& outline, Point at);

/// Where the grid's origin goes for a click: onto the datum or a nearer pad, if one is close.
Point ol_snap_grid_origin(const OutlineRecord& outline, Point at);

/// Parts name their outlines in any case.
bool ol_used_in_parts(const PartList& parts, std::string_view name);
void ol_rename_in_parts(PartList& parts, std::string_view old_name, const std::string& new_name);

/// Deletes the outlines that no part uses, and counts them.
int ol_purge(OutlineLibrary& library, const PartList& parts);

} // namespace tessel
