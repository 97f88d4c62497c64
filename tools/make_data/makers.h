// The makers of the shipped files. Each turns a readable source into the bytes of one file.
#pragma once

#include "platform/result.h"

#include <string>
#include <string_view>

namespace tessel {

Result<std::string> make_vector_font(std::string_view source);

} // namespace tessel
