// The temporary file through which the route table passes when it is compacted.
#pragma once

#include "platform/result.h"
#include "routing/ripup/engine/records.h"

#include <span>

namespace tessel::ripup {

/// The same routes, unmapped, in tables that are no larger than they need be. The file is deleted again.
Result<std::vector<SrRoute>> copy_through_file(std::span<const SrRoute> routes, const std::string& path);

} // namespace tessel::ripup
