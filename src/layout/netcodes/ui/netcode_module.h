// The module "anfgen": the Netcode Reconstruction dialog.
#pragma once

#include <string_view>

namespace tessel {

void anfgen_module(std::string_view argument);

} // namespace tessel
