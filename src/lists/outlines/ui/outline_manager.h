// The module that manages the job's outline library or the master one.
#pragma once

#include <string_view>

namespace tessel {

/// The argument "master" opens the master library.
void outled_module(std::string_view argument);

} // namespace tessel
