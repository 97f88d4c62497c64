// The board profile editor: the board's outline, its keep-out areas and the rout path.
#pragma once

#include <string_view>

namespace tessel {

/// The module "profed". Closing it always keeps the profile.
void profed_module(std::string_view argument);

} // namespace tessel
