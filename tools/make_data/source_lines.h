// The form that all readable sources share: lines of words, with '#' in front of a comment line.
#pragma once

#include "platform/result.h"

#include <functional>
#include <span>
#include <string_view>

namespace tessel {

using SourceWords = std::span<const std::string_view>;

/// Hands over every line as its first word and the rest, and stops at one that is refused, naming it.
Result<> for_each_source_line(std::string_view source,
                              const std::function<bool(std::string_view keyword, SourceWords rest)>& accept);

} // namespace tessel
