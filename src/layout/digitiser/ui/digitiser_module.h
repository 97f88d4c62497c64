// The module "digitise": the Pad and Track Digitiser dialog, whose work reaches the job only on Ok.
#pragma once

#include <string_view>

namespace tessel {

void digitise_module(std::string_view argument);

} // namespace tessel
