// The dialogs that name the eight power nets and give the inner layers their use.
#pragma once

namespace tessel {

struct JobParameters;

void tbl_edit_power_names(JobParameters& parameters);

/// Layers 0 to 2 are shown but can't be changed.
void tbl_edit_plane_assignments(JobParameters& parameters);

} // namespace tessel
