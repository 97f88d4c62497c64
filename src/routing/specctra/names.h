// What things are called in the design file, and so in the routes file that comes back.
#pragma once

#include "database/design.h"

namespace tessel::cct {

inline constexpr std::string_view via_padstack = "RO00";
inline constexpr std::string_view host_name = "Kadmoor Tessel";

/// Whether an item of the drilled layer is one via or several.
inline bool holds_vias(const Item& item)
{
    return item.pad_style() == PadStyle{ItemKind::round_pad, via_size_index} && !item.points.empty();
}

/// The text as one word of the design language: without blanks, parentheses and semicolons.
std::string as_word(std::string_view text);

std::string layer_name(int layer);
std::optional<int> layer_named(std::string_view name);

/// `net` is the net's place in the wiring list.
std::string net_name(const Design& design, int net);

} // namespace tessel::cct
