/*
 * Turns raw bytes into integers, strings and inner cursors. Each read ends in `get_bytes`, which
 * tests the length against what remains before it moves the position. A refused read gives an
 * empty view, which `little_endian` folds to 0, so a failure passes on as zeros and the caller
 * need not test after each field.
 */
#include "database/files/byte_cursor.h"

#include "database/stored_range.h"
#include "platform/text.h"

namespace tessel {

namespace {

constexpr const char* ends_early = "The data ends too early";

// Takes the last byte first, so that the first one ends up lowest: the bytes 01 02 give 2 << 8 | 1
// = 513.
uint32_t little_endian(std::string_view bytes)
{
    uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<uint8_t>(*byte);
    return value;
}

} // namespace

void ByteCursor::seek(int64_t position)
{
    // The position just past the last byte is allowed. A cursor that has failed is not moved.
    if (position < 0 || position > std::ssize(bytes_))
        fail("An offset points outside the data");
    else if (!failed())
        position_ = position;
}

int ByteCursor::get_u8()
{
    return static_cast<int>(little_endian(get_bytes(1)));
}

int ByteCursor::get_i16()
{
    return static_cast<int16_t>(get_u16());
}

int ByteCursor::get_u16()
{
    return static_cast<int>(little_endian(get_bytes(2)));
}

int32_t ByteCursor::get_i32()
{
    return static_cast<int32_t>(little_endian(get_bytes(4)));
}

int32_t ByteCursor::get_coordinate()
{
    return checked(get_i32(), -max_stored_coordinate, max_stored_coordinate, "coordinate");
}

int32_t ByteCursor::get_size()
{
    return checked(get_i32(), -max_stored_size, max_stored_size, "size");
}

std::string_view ByteCursor::get_bytes(int64_t length)
{
    if (length < 0 || static_cast<uint64_t>(length) > remaining()) {
        fail(ends_early);
        return {};
    }
    const std::string_view bytes = bytes_.substr(position_, length);
    position_ += length;
    return bytes;
}

std::string ByteCursor::get_str(std::size_t max_length)
{
    const size_t end = bytes_.find('\0', position_);
    if (end == bytes_.npos) {
        fail(ends_early);
        return {};
    }
    // The 1 takes in the zero byte, and the whole string is stepped over even when `max_length`
    // cuts what is returned.
    return get_field(end + 1 - position_, max_length);
}

std::string ByteCursor::get_field(std::size_t width, std::size_t max_length)
{
    const std::string_view field = get_bytes(static_cast<int64_t>(width));
    return std::string{field.substr(0, std::min(field.find('\0'), max_length))};
}

ByteCursor ByteCursor::get_cursor(int64_t length)
{
    return ByteCursor{get_bytes(length), version_};
}

int ByteCursor::checked_count(int count, std::size_t min_record_size)
{
    // Readers size vectors and loops by the result, so it is held to the bytes that are there: 3
    // records of 8 bytes need 24 remaining.
    if (count >= 0 && count * min_record_size <= remaining())
        return count;
    fail(strprintf("A count of %d does not fit the data", count));
    return 0;
}

int ByteCursor::checked(int value, int low, int high, std::string_view what)
{
    if (value >= low && value <= high)
        return value;
    fail(strprintf("Bad %s %d", std::string{what}.c_str(), value));
    return low;
}

void ByteCursor::fail(std::string reason)
{
    // `failed` looks at the reason alone, so a reason must not be empty.
    if (!failed())
        reason_ = std::move(reason);
    position_ = bytes_.size();
}

void ByteCursor::include_failure_of(const ByteCursor& inner)
{
    if (inner.failed())
        fail(inner.reason_);
}

Result<> ByteCursor::status() const
{
    return failed() ? Failure{reason_} : Result<>{};
}

} // namespace tessel
