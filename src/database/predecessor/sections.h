// What the predecessor's files have in common: sections with a 16-bit length, and directories.
#pragma once

#include "database/files/byte_cursor.h"
#include "database/files/fields.h"
#include "database/predecessor/readers.h"

#include <utility>

namespace tessel::predecessor {

/// Hands the next `length` bytes to `read` as a cursor of their own, and takes over its failure.
template <class Read>
void read_within(ByteCursor& in, int64_t length, Read read)
{
    ByteCursor inner = in.get_cursor(length);
    read(inner);
    in.include_failure_of(inner);
}

template <class Read>
void read_section(ByteCursor& in, Read read)
{
    read_within(in, in.get_u16(), read);
}

/// A section of records of one size. `read` gets each as a cursor of its own and may leave its end unread.
template <class Read>
auto read_table(ByteCursor& in, int record_size, Read read)
{
    std::vector<std::invoke_result_t<Read, ByteCursor&>> records;
    read_section(in, [&](ByteCursor& section) {
        while (std::cmp_greater_equal(section.remaining(), record_size))
            read_within(section, record_size, [&](ByteCursor& record) { records.push_back(read(record)); });
    });
    return records;
}

/// A text in a field one byte wider than it can be long.
inline std::string read_text(ByteCursor& in, std::size_t max_length)
{
    return in.get_field(max_length + 1, max_length);
}

/// The name of a net, an outline or a device, all of which have up to eight characters.
inline std::string read_name(ByteCursor& in)
{
    return read_text(in, max_net_name_length);
}

/// In its directories the newer generation pads such a name to an even width.
inline std::string read_entry_name(ByteCursor& in, Generation generation)
{
    std::string name = read_name(in);
    in.skip(generation == Generation::newer ? 1 : 0);
    return name;
}

/// The older generation counts offsets and lengths in 16-bit words, the newer in bytes.
constexpr int offset_unit(Generation generation)
{
    return generation == Generation::older ? 2 : 1;
}

/// Reads the item list at `offset`, counted from 1, of a library's graphics section. Offset 0 is none.
template <class Read>
void read_graphics_at(ByteCursor& section, int64_t offset, Generation generation, Read read)
{
    if (offset == 0)
        return;
    section.seek((offset - 1) * offset_unit(generation));
    read_within(section, section.get_u16() * offset_unit(generation), read);
}

struct LibraryForm {
    int older_entry_size;
    int newer_entry_size;
    const char* caption;
    const char* content; ///< What it is a library of.

    constexpr int entry_size(Generation generation) const
    {
        return generation == Generation::older ? older_entry_size : newer_entry_size;
    }
};

Generation library_generation(const LibraryForm& form, std::string_view bytes, const std::string& path,
                              const AskUser& ask);

} // namespace tessel::predecessor
