// The one writer of binary files. It gathers the bytes in memory; `save` writes them safely.
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessel {

class BlockWriter {
public:
    void put_u8(int value);
    void put_i16(int value);
    void put_i32(int32_t value);
    void put_bytes(std::string_view bytes) { bytes_ += bytes; }
    /// The text and a zero byte.
    void put_str(std::string_view text);
    /// The text, cut and padded with at least one zero byte to `width`.
    void put_field(std::string_view text, std::size_t width);
    void put_zeros(std::size_t count) { bytes_.append(count, '\0'); }
    /// A count in 16 bits. One that doesn't fit makes `save` fail rather than write a damaged file.
    void put_count16(std::size_t count);
    void put_count32(std::size_t count) { put_i32(static_cast<int32_t>(count)); }
    /// 32-bit lengths. One that the reader would refuse (see stored_range.h) makes `save` fail too.
    void put_coordinate(int32_t thou);
    void put_size(int32_t thou);

    /// A block is a 24-byte header with its type and length, and what is put between these two.
    void begin_block(int type);
    void end_block();
    /// The header that ends a file of blocks.
    void put_end_header();

    const std::string& bytes() const { return bytes_; }
    /// Whether the bytes are fit to be saved.
    const Result<>& status() const { return status_; }
    Result<> save(const std::string& path) const;

private:
    void put_length(int32_t thou, int32_t limit);

    std::string bytes_;
    std::size_t header_position_ = 0;
    Result<> status_;
};

} // namespace tessel
