// The module of the two-layer autorouter, with its window, fixing and copper fill commands.
#pragma once

#include <string_view>

namespace tessel {

void aroute_module(std::string_view argument);

} // namespace tessel
