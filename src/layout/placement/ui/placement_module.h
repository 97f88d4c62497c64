// The part placement editor.
#pragma once

#include <string_view>

namespace tessel {

void placement_module(std::string_view argument);

} // namespace tessel
