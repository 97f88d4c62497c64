// The module "partwire": the parts and wiring list editor.
#pragma once

#include <string_view>

namespace tessel {

void partwire_module(std::string_view argument);

} // namespace tessel
