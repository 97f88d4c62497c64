// The sections of the exchange files: a 32-bit length, and that many bytes.
#pragma once

#include "database/files/block_writer.h"
#include "database/files/byte_cursor.h"

namespace tessel::ripup {

template <typename Write>
void write_section(BlockWriter& out, Write write)
{
    BlockWriter section;
    write(section);
    out.put_count32(section.bytes().size());
    out.put_bytes(section.bytes());
}

/// Calls `read` until the section is used up.
template <typename Read>
void read_section(ByteCursor& in, Read read)
{
    ByteCursor section = in.get_cursor(in.get_i32());
    while (!section.at_end())
        read(section);
    in.include_failure_of(section);
}

} // namespace tessel::ripup
