// The engine's requests for memory, each named by its checkpoint so that running out of memory says where
// and how much; and a way for a test to make a chosen request fail.
#pragma once

#include "routing/ripup/engine/status.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>
#include <vector>

namespace tessel::ripup {

using Checkpoint = SrOutOfMemory::Checkpoint;

/// For tests: the `nth` request at `checkpoint` from now on fails as if no memory were left, and then
/// requests succeed again. A checkpoint of `elsewhere` takes back a failure that has not happened.
void sr_fail_allocation(Checkpoint checkpoint, int nth = 1);
/// Whether the failure asked for has yet to happen.
bool sr_allocation_failure_pending();

namespace allocation_detail {

/// The checkpoint at which a request is to fail, or `elsewhere`.
extern std::atomic<int> failing;
bool fails_now(Checkpoint checkpoint);

} // namespace allocation_detail

/// Runs `allocate`, which asks for `bytes` at `checkpoint`: where they can't be had, throws an SrOutOfMemory
/// that names both.
template <typename Allocate>
void sr_allocate(Checkpoint checkpoint, size_t bytes, Allocate&& allocate)
{
    if (allocation_detail::failing.load() != Checkpoint::elsewhere &&
        allocation_detail::fails_now(checkpoint)) [[unlikely]]
        throw SrOutOfMemory{checkpoint, bytes};
    try {
        allocate();
    } catch (const std::bad_alloc&) {
        throw SrOutOfMemory{checkpoint, bytes};
    }
}

/// As `sr_allocate`, for memory that the engine can do without: false where it can't be had.
template <typename Allocate>
bool sr_try_allocate(Checkpoint checkpoint, size_t bytes, Allocate&& allocate)
{
    try {
        sr_allocate(checkpoint, bytes, allocate);
        return true;
    } catch (const SrOutOfMemory&) {
        return false;
    }
}

/// Gives a table `count` entries, asking for memory only where it has room for fewer.
template <typename T>
void sr_resize(std::vector<T>& table, size_t count, Checkpoint checkpoint, const T& fill = T{})
{
    if (count > table.capacity())
        sr_allocate(checkpoint, count * sizeof(T), [&] { table.reserve(count); });
    table.resize(count, fill);
}

/// Gives a table `count` entries as `resize` would, growing it by as much, and asks for the memory at
/// `checkpoint` only where it grows.
template <typename T>
void sr_resize_growing(std::vector<T>& table, size_t count, Checkpoint checkpoint)
{
    if (count > table.capacity()) [[unlikely]]
        sr_allocate(checkpoint, count * sizeof(T), [&] { table.resize(count); });
    else
        table.resize(count);
}

/// Grows a full table as `push_back` would. Out of line, so that the appends that need no more room stay
/// as cheap as `push_back` in the loops that make them.
template <typename T>
[[gnu::noinline]] void sr_grow_full(std::vector<T>& table, Checkpoint checkpoint)
{
    const size_t grown = std::max<size_t>(1, 2 * table.capacity());
    sr_allocate(checkpoint, grown * sizeof(T), [&] { table.reserve(grown); });
}

/// Appends an entry, and grows a full table as `push_back` would.
template <typename T, typename... Args>
[[gnu::always_inline]] inline T& sr_append(std::vector<T>& table, Checkpoint checkpoint, Args&&... args)
{
    if (table.size() == table.capacity()) [[unlikely]]
        sr_grow_full(table, checkpoint);
    return table.emplace_back(std::forward<Args>(args)...);
}

} // namespace tessel::ripup
