/*
 * Finds and removes outlines by name through the shared record helpers, which ignore case.
 * Removing one shifts the later records, so pointers from earlier finds must not be kept across
 * it.
 */
#include "database/outlines.h"

#include "database/named_records.h"

#include <algorithm>

namespace tessel {

OutlineRecord* lib_ol_find(OutlineLibrary& library, std::string_view name)
{
    return find_named_record(library, name);
}

const OutlineRecord* lib_ol_find(const OutlineLibrary& library, std::string_view name)
{
    return find_named_record(library, name);
}

const OutlineRecord* job_find_outline_rec(const OutlineLibrary& library, std::string_view name)
{
    // The exact match goes first because a library may hold both "dip8" and "DIP8"; ignoring case
    // at once could pick the wrong one.
    const auto exact = std::ranges::find(library, name, &OutlineRecord::name);
    return exact != library.end() ? &*exact : lib_ol_find(library, name);
}

bool lib_ol_remove(OutlineLibrary& library, std::string_view name)
{
    return remove_named_record(library, name);
}

} // namespace tessel
