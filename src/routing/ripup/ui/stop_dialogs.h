// The two questions of a run: what to do when it is interrupted, and whether to keep what it has routed.
#pragma once

#include "routing/ripup/engine/status.h"

namespace tessel::ripup {

/// Closing the dialog stops the routing.
Interruption ask_how_to_go_on();

/// Closing the dialog rejects the results.
bool ask_to_save_results();

} // namespace tessel::ripup
