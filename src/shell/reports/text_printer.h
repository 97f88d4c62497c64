// Prints plain text in a fixed-pitch font.
#pragma once

#include "platform/result.h"

#include <QFont>

#include <functional>
#include <string>
#include <string_view>

class QPrinter;

namespace tessel {

/// Asks which printer, prints, and rings the bell. False when cancelled, or after it has reported a failure.
bool ui_print_text(std::string_view title, std::string_view text);

/// The same for a text with page headings of its own, which must know how many lines a page holds.
using PagedText = std::function<std::string(int lines_per_page)>;
bool ui_print_text(std::string_view title, const PagedText& paged_text);

/// The printing itself, on a printer that has been set up.
Result<> print_text_on(QPrinter& printer, std::string_view text);

QFont fixed_pitch_font();

} // namespace tessel
