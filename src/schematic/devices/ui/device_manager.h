// The module that manages the job's device library or one volume of the master library.
#pragma once

#include <string_view>

namespace tessel {

/// The argument "master" asks for a volume of the master library.
void devlib_module(std::string_view argument);

} // namespace tessel
