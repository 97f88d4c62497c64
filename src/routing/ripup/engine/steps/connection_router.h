// Routes one connection: picks the pairs of pins that would do, tries a straight track, then searches.
#pragma once

#include "routing/ripup/engine/steps/workspace.h"

namespace tessel::ripup {

enum class AttemptMode {
    /// For the cost steps: the search is guided by the estimate.
    cost,
    /// Any pins that copper already joins to the two may stand in for them.
    rip_up,
    /// The same two pins again, once the routes in the way are gone.
    retry,
    optimise,
};

struct Attempt {
    std::optional<SearchResult> found;
    Interruption interruption = Interruption::none;
};

/// `capacities` are the numbers of routes that a path may cross, tried in turn; `excluded` it may not cross.
Attempt sr_try_connection(Workspace& work, const PinPair& pins, AttemptMode mode,
                          std::span<const int> capacities, std::span<const int> excluded);
/// The same without crossing anything.
Attempt sr_try_connection(Workspace& work, const PinPair& pins, AttemptMode mode);

/// The cost steps' way: a path that is found becomes a route at once.
Interruption sr_route_connection(Workspace& work, const PinPair& pins);

} // namespace tessel::ripup
