// Netcode reconstruction: numbers the nets afresh and gives each piece of copper the code of the pins that it
// joins.
#pragma once

#include "database/design.h"
#include "layout/checks/check_progress.h"
#include "platform/result.h"

namespace tessel {

enum class ReconstructEnd { complete, aborted };

/// Rewrites the net codes of the wiring list, the artwork and the route list. Copper that joins pins of
/// different nets, or no pin, is left without a code. Unless it ends `complete`, the design is half done and
/// must be dropped. Fails when the design lacks parts, nets, an outline or artwork.
Result<ReconstructEnd> anf_reconstruct(Design& design, CheckProgress& progress);

} // namespace tessel
