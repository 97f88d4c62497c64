// The dialog for choosing a volume of the master device library, or starting a new one.
#pragma once

#include <optional>
#include <string_view>

namespace tessel {

enum class NewVolume { refused, allowed };

/// Nothing after Cancel, or after a message when there are no volumes.
std::optional<int> dev_choose_volume(std::string_view caption, std::string_view button, NewVolume new_volume);

} // namespace tessel
