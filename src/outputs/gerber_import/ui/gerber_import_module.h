// The module that reads Gerber files into the artwork.
#pragma once

#include <string_view>

namespace tessel {

void ingerber_module(std::string_view argument);

} // namespace tessel
