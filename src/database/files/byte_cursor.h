// The one bounded reader of binary files. Integers are little-endian.
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessel {

/// The version word of every file that is written.
constexpr int current_file_version = 26023;

/// A cursor that has run off its bytes, or met a value it must refuse, is failed: from then on it
/// stands at its end and yields zeros. So a reader goes straight on and checks `status` once.
class ByteCursor {
public:
    /// The bytes must outlive the cursor.
    explicit ByteCursor(std::string_view bytes, int version = current_file_version)
        : bytes_(bytes), version_(version)
    {
    }

    int version() const { return version_; }
    void set_version(int version) { version_ = version; }

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool at_end() const { return remaining() == 0; }
    void seek(int64_t position);
    void skip(int64_t length) { get_bytes(length); }

    int get_u8();
    int get_i16();
    int get_u16();
    int32_t get_i32();
    /// 32-bit lengths, which fail the cursor when they lie outside the limits of stored_range.h.
    int32_t get_coordinate();
    int32_t get_size();
    std::string_view get_bytes(int64_t length);
    /// A string ended by a zero byte, cut to `max_length` characters.
    std::string get_str(std::size_t max_length = std::string::npos);
    /// A string in a field of fixed width, which needs no zero byte when it is full.
    std::string get_field(std::size_t width, std::size_t max_length);
    /// The next `length` bytes as a cursor of their own, with this one's version.
    ByteCursor get_cursor(int64_t length);

    /// `count` if that many records of at least `min_record_size` bytes can follow, else a failure and 0.
    int checked_count(int count, std::size_t min_record_size);
    /// `value` if it lies in the range, else a failure that names `what`, and `low`.
    int checked(int value, int low, int high, std::string_view what);

    /// The first reason given is the one kept.
    void fail(std::string reason);
    /// Takes over the failure, if any, of a cursor made by `get_cursor`.
    void include_failure_of(const ByteCursor& inner);
    bool failed() const { return !reason_.empty(); }
    Result<> status() const;

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    int version_;
    std::string reason_;
};

} // namespace tessel
