// The part placement editor.
#pragma once

#include <string_view>

namespace tessel {

void layout_module(std::string_view argument);

} // namespace tessel
