/*
 * Passes screen text to the one installed sink; formatted text, single characters and lines all go
 * through ui_write, whose null test serves them all.
 */
#include "graphics/text_sink.h"

#include "platform/text.h"

#include <cstdarg>

namespace tessel {

namespace {

TextSink text_sink = nullptr;

} // namespace

void ui_set_text_sink(TextSink sink)
{
    text_sink = sink;
}

void ui_write(std::string_view text)
{
    if (text_sink)
        text_sink(text);
}

void ui_printf(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = vstrprintf(format, arguments);
    va_end(arguments);
    ui_write(text);
}

void ui_putchar(char character)
{
    // The view is of the parameter itself, so it ends with this call.
    ui_write({&character, 1});
}

void ui_puts(std::string_view text)
{
    ui_write(text);
    ui_putchar('\n');
}

} // namespace tessel
