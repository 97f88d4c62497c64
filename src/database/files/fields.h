// Fields that several file forms share, read with their bounds.
#pragma once

#include "database/files/byte_cursor.h"
#include "database/item.h"
#include "database/stored_range.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace tessel {

constexpr int low_nibble(int byte)
{
    return byte & 0x0F;
}
constexpr int high_nibble(int byte)
{
    return byte >> 4 & 0x0F;
}
constexpr bool bit(int word, int number)
{
    return (word >> number & 1) != 0;
}

/// The word whose bits, from the lowest, are these flags.
constexpr int flag_word(std::initializer_list<bool> flags)
{
    int word = 0;
    int number = 0;
    for (const bool flag : flags)
        word |= static_cast<int>(flag) << number++;
    return word;
}

inline int checked_layer(ByteCursor& in, int layer)
{
    return in.checked(layer, 0, layer_count - 1, "layer");
}

inline int checked_size_index(ByteCursor& in, int size_index)
{
    return in.checked(size_index, 0, size_index_count - 1, "size index");
}

/// A clearance or a pitch among the settings. No file fails for its sake: it is brought into range.
inline int32_t limited_setting(int32_t thou)
{
    return std::clamp(thou, -max_stored_size, max_stored_size);
}

/// The choice with this number, or the first when the number is none from there to `last`.
template <class Choice>
Choice choice_or_first(int number, Choice last)
{
    return static_cast<Choice>(number >= 0 && number <= static_cast<int>(last) ? number : 0);
}

/// `count` records, each of at least `min_record_size` bytes and read by `read(in)`.
template <class Read>
auto read_records(ByteCursor& in, int count, std::size_t min_record_size, Read read)
{
    std::vector<std::invoke_result_t<Read, ByteCursor&>> records(in.checked_count(count, min_record_size));
    for (auto& record : records)
        record = read(in);
    return records;
}

/// What a reader returns once it is done.
template <class Content>
Result<Content> unless_failed(const ByteCursor& in, Content content)
{
    if (in.failed())
        return in.status().failure();
    return content;
}

} // namespace tessel
