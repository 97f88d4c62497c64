// When a new wiring list replaces the job's, its nets take over the codes of the nets that they continue,
// so that the copper already laid keeps its meaning.
#pragma once

#include "database/nets.h"

namespace tessel {

/// Gives every net of `new_nets` a code: that of the job's net with the same pins, else of the one with the
/// most pins in common, else the lowest free one. The job's artwork items lose the codes of nets that have
/// ended, and its route list their entries. The caller then checks `new_nets` in.
void pw_carry_over_netcodes(NetList& new_nets);

} // namespace tessel
