// The job menu module `util2`, from which every editor, router, check and output of the open job is started.
#pragma once

#include <string_view>

namespace tessel {

[[noreturn]] void util2_module(std::string_view argument);

} // namespace tessel
