// File bytes written out by hand. It shares nothing with the program's writer, so that a mistake made
// alike in writing and reading shows.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tessel::raw {

using Numbers = std::initializer_list<long long>;

inline std::string little_endian(Numbers values, int width)
{
    std::string bytes;
    for (const long long value : values)
        for (int byte = 0; byte < width; ++byte)
            bytes += static_cast<char>(value >> 8 * byte);
    return bytes;
}

inline std::string u8(Numbers values)
{
    return little_endian(values, 1);
}
inline std::string i16(Numbers values)
{
    return little_endian(values, 2);
}
inline std::string i32(Numbers values)
{
    return little_endian(values, 4);
}

inline std::string zeros(size_t count)
{
    return std::string(count, '\0');
}
inline std::string str(std::string_view text)
{
    return std::string{text} + '\0';
}
inline std::string field(std::string_view text, size_t width)
{
    return std::string{text} + zeros(width - text.size());
}

inline std::string times(int count, std::string_view bytes)
{
    std::string all;
    while (count-- > 0)
        all += bytes;
    return all;
}

/// A block of a design or master file, and a section of a predecessor's file.
inline std::string block(int type, const std::string& body)
{
    return i32({type, std::ssize(body), 0, 0, 0, 0}) + body;
}
inline std::string end_block()
{
    return block(0xFFFF, "");
}
inline std::string section(const std::string& body)
{
    return i16({std::ssize(body)}) + body;
}

} // namespace tessel::raw
