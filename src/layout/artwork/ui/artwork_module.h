// The artwork editor: copper, pads, texts and silk screen are edited here by hand, layer by layer.
#pragma once

#include <string_view>

namespace tessel {

/// The module "art". Closing it keeps the edits; Escape twice drops those made since the last save.
void art_module(std::string_view argument);

} // namespace tessel
