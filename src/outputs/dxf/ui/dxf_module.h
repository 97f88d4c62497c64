// The module that writes artwork and the profile to DXF files and reads a profile from one.
#pragma once

#include <string_view>

namespace tessel {

void dxf_module(std::string_view argument);

} // namespace tessel
