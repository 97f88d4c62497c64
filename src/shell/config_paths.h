// Tells the user when a path from the settings can't be used.
#pragma once

#include "platform/result.h"

#include <optional>
#include <string>

namespace tessel {

/// For the getters of database/config.h: `if (const auto path = path_or_complain(cfg_master_spc()))`.
std::optional<std::string> path_or_complain(const Result<std::string>& path);

} // namespace tessel
