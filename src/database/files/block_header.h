// The header in front of every block of a design file or a master file.
#pragma once

#include "database/files/byte_cursor.h"

namespace tessel {

/// The type and the length, then four unused words.
constexpr int block_header_size = 24;
constexpr int block_header_unused_size = 16;
constexpr int end_block_type = 0xFFFF;

struct DesignFileBlockHeader {
    int type = 0;
    int32_t length = 0;
};

inline DesignFileBlockHeader read_block_header(ByteCursor& in)
{
    const DesignFileBlockHeader header{in.get_i32(), in.get_i32()};
    in.skip(block_header_unused_size);
    return header;
}

} // namespace tessel
