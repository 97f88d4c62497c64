// The circuit compiler's module: one dialog over the job menu.
#pragma once

#include <string_view>

namespace tessel {

void circomp_module(std::string_view argument);

} // namespace tessel
