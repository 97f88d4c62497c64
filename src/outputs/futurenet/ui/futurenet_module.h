// The module "futurein": the import of a Futurenet pin list.
#pragma once

#include <string_view>

namespace tessel {

void futurein_module(std::string_view argument);

} // namespace tessel
