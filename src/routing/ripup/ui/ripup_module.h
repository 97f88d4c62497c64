// The module that routes the open job's board with the rip-up-and-retry autorouter.
#pragma once

#include <string_view>

namespace tessel {

void sroute_module(std::string_view argument);

} // namespace tessel
