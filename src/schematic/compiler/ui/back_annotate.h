// What placement calls when it closes after gates or pins were swapped.
#pragma once

#include "database/parts.h"
#include "database/swap_record.h"

namespace tessel {

/// Carries the swaps into the job's circuit, if it has one, and shows a report of what could not be done.
/// The swaps' part indexes refer to `parts`.
void cir_back_annotate(const PartList& parts, const SwapList& swaps);

} // namespace tessel
