// Text for the screen. It goes to the current point in graphics mode and to the cursor of the text screen.
#pragma once

#include <string_view>

namespace tessel {

using TextSink = void (*)(std::string_view text);

/// With no sink the text is dropped.
void ui_set_text_sink(TextSink sink);

void ui_write(std::string_view text);
[[gnu::format(printf, 1, 2)]] void ui_printf(const char* format, ...);
void ui_putchar(char character);
/// The text and a new line.
void ui_puts(std::string_view text);

} // namespace tessel
