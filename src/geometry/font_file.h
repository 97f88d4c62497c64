// The file form of the vector font.
#pragma once

#include "geometry/vector_font.h"
#include "platform/result.h"

#include <string>
#include <string_view>

namespace tessel {

/// Fails on a font whose sizes, offsets or counts can't be right.
Result<VectorFont> font_from_bytes(std::string_view bytes);

std::string font_to_bytes(const VectorFont& font);

/// Reads a font file and makes it the current font. A failure's reason does not name the path.
Result<> font_load_file(const std::string& path);

} // namespace tessel
