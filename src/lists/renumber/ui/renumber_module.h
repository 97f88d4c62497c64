// The module "renumber": the Part Renumbering dialog.
#pragma once

#include <string_view>

namespace tessel {

void renumber_module(std::string_view argument);

} // namespace tessel
