// The module that hands the board to the external Specctra router and takes its routes back.
#pragma once

#include <string_view>

namespace tessel {

void cctroute_module(std::string_view argument);

} // namespace tessel
