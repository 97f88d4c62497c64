// Real numbers in the files of other programs.
#pragma once

#include <optional>
#include <string_view>

namespace tessel {

/// The whole text, less surrounding white space, as a finite decimal number.
std::optional<double> parse_real(std::string_view text);

} // namespace tessel
