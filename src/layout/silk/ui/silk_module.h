// The module "maskgen": the Silk Screen Generation dialog, whose work reaches the job only on OK.
#pragma once

#include <string_view>

namespace tessel {

void maskgen_module(std::string_view argument);

} // namespace tessel
