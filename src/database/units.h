// Lengths as the user sees and types them. They are always stored in thou.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessel {

/// "  1.500" in inches, or "  38,10" in millimetres to the nearest 0.05.
std::string units_format(int32_t thou, bool metric);

/// Reads what leads the text: up to 99.999 inches or 999,99 millimetres. 0 when nothing does.
int32_t units_parse(std::string_view text, bool metric);

/// As `units_parse`, but text that still shows `old_value` gives it back without the rounding.
int32_t units_parse_keep(std::string_view text, int32_t old_value, bool metric);

} // namespace tessel
