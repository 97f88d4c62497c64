// The tracer's first two phases, which netcode reconstruction shares: which pieces of copper are near each
// other, and which of those touch or come too close. Both give nothing when Escape is pressed.
#pragma once

#include "layout/checks/board_copper.h"
#include "layout/checks/check_progress.h"
#include "layout/checks/copper_groups.h"

#include <optional>

namespace tessel {

struct ClearancePair {
    const CopperFeature* a = nullptr;
    const CopperFeature* b = nullptr;
};

/// The features whose boxes come within the clearance: first within each layer, then between the drilled
/// layer and each other one.
std::optional<std::vector<ClearancePair>> chk_trace_pairs(const BoardCopper& copper,
                                                          const PlaneAssignment& planes, int clearance,
                                                          CheckProgress& progress);

struct ContactsAndGaps {
    std::vector<ContactRecord> contacts;
    std::vector<ContactRecord> gaps;
};

/// Measures each pair. The contacts are the same for any clearance.
std::optional<ContactsAndGaps> chk_find_contacts(const BoardCopper& copper,
                                                 std::span<const ClearancePair> pairs, int clearance,
                                                 CheckProgress& progress);

} // namespace tessel
