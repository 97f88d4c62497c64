// The module "artcheck": the Artwork Checking dialog with its angle, clearance and connectivity checks.
#pragma once

#include <string_view>

namespace tessel {

void artcheck_module(std::string_view argument);

} // namespace tessel
