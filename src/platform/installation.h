// The installation folder: each user's writable copy of the files that ship with the program.
#pragma once

#include "platform/result.h"

#include <optional>
#include <string>

namespace tessel {

/// Where the shipped files lie, in a build folder or an installed tree; nothing when they can't be found.
std::optional<std::string> shipped_folder();

/// The per-user folder below which the default settings point.
std::string install_folder();

/// The folder of the user's own configuration files.
std::string configuration_folder();

/// Copies into the installation folder those shipped files that it lacks. It never overwrites one.
Result<> prepare_install_folder();

} // namespace tessel
