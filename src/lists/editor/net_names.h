// Gives signal names their name indexes.
#pragma once

#include "database/nets.h"

namespace tessel {

/// Appends the name, passing over the indexes of the power nets with empty entries, and gives its index.
int pw_append_net_name(std::string name, NetNames& names);

/// The index of a power name or of an entry of `names`, which grows when the name is new.
int pw_net_name_index(const std::string& name, NetNames& names, const PowerNames& power_names);

} // namespace tessel
