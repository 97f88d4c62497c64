// The start module `tessel`: the program's menu while no job is open.
#pragma once

#include <string_view>

namespace tessel {

/// Returns only on File/Exit.
void tessel_module(std::string_view argument);

} // namespace tessel
