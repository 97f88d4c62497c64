// How drilled pads meet the power planes: each joins a plane unless an antipad there isolates it.
#pragma once

#include "layout/checks/board_copper.h"
#include "layout/checks/check_progress.h"
#include "layout/checks/copper_groups.h"

namespace tessel {

/// A report of the sizes that keep the planes from being checked; empty when all is well or there is no
/// plane.
std::string chk_plane_precheck(const ItemList& drilled_pads, const JobParameters& parameters, bool metric);

/// The tracer's third phase: adds a contact for each pad and plane that are joined.
void chk_plane_contacts(const BoardCopper& copper, const ArtworkLayers& layers,
                        const JobParameters& parameters, std::vector<ContactRecord>& contacts,
                        CheckProgress& progress);

} // namespace tessel
