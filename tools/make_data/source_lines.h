// The form that all readable sources share: lines of words, with '#' in front of a comment line.
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tessel {

using SourceWords = std::span<const std::string_view>;

/// Hands over every line as its first word and the rest, and stops at one that is refused, naming it.
Result<> for_each_source_line(std::string_view source,
                              const std::function<bool(std::string_view keyword, SourceWords rest)>& accept);

/// The integers in the words, where commas part them too. Nothing when there are none, or anything else.
std::optional<std::vector<int32_t>> source_numbers(SourceWords words);

} // namespace tessel
