/*
 * Builds a binary file in memory, low byte first, and saves it only if every value fitted. A value
 * out of range records a failure in the status but writing goes on, so callers need check only at
 * the end. Each begin_block needs its end_block before the next begins, because a single header
 * position is remembered.
 */
#include "database/files/block_writer.h"

#include "database/files/block_header.h"
#include "database/stored_range.h"
#include "platform/files.h"

#include <limits>

namespace tessel {

void BlockWriter::put_u8(int value)
{
    bytes_.push_back(static_cast<char>(value));
}

void BlockWriter::put_i16(int value)
{
    put_u8(value);
    put_u8(value >> 8);
}

void BlockWriter::put_i32(int32_t value)
{
    put_i16(value);
    put_i16(value >> 16);
}

void BlockWriter::put_str(std::string_view text)
{
    put_bytes(text.substr(0, text.find('\0')));
    put_u8(0);
}

void BlockWriter::put_field(std::string_view text, std::size_t width)
{
    // Width must be at least 1. A width of 8 keeps up to 7 bytes, leaving room for the closing
    // zero.
    const std::string_view kept = text.substr(0, width - 1);
    put_bytes(kept);
    put_zeros(width - kept.size());
}

void BlockWriter::put_count16(std::size_t count)
{
    if (count > std::numeric_limits<int16_t>::max())
        status_ = Failure{"A list is too long for the file format"};
    put_i16(static_cast<int>(count));
}

void BlockWriter::put_coordinate(int32_t thou)
{
    put_length(thou, max_stored_coordinate);
}

void BlockWriter::put_size(int32_t thou)
{
    put_length(thou, max_stored_size);
}

void BlockWriter::put_length(int32_t thou, int32_t limit)
{
    if (thou < -limit || thou > limit)
        status_ = Failure{"A position or a size is too large for the file format"};
    put_i32(thou);
}

void BlockWriter::begin_block(int type)
{
    header_position_ = bytes_.size();
    put_i32(type);
    // The length isn't known yet; end_block fills it in.
    put_i32(0);
    put_zeros(block_header_unused_size);
}

void BlockWriter::end_block()
{
    BlockWriter length;
    // A second writer puts the length into file byte order. It excludes the header and overwrites
    // the four bytes after the type.
    length.put_count32(bytes_.size() - header_position_ - block_header_size);
    bytes_.replace(header_position_ + sizeof(int32_t), sizeof(int32_t), length.bytes());
}

void BlockWriter::put_end_header()
{
    // There is no end_block to follow, so the length stays 0.
    begin_block(end_block_type);
}

Result<> BlockWriter::save(const std::string& path) const
{
    return status_ ? write_file(path, bytes_) : status_;
}

} // namespace tessel
