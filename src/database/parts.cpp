/*
 * Looks up parts by reference and ties them to their outlines. A single lookup scans the list; the
 * finder instead builds a table per prefix, indexed by part number, for repeated use. Outline
 * links are positions in the library rather than pointers, so linking must run again once the
 * library's order changes.
 */
#include "database/parts.h"

#include <algorithm>
#include <utility>

namespace tessel {

bool PartRecord::operator==(const PartRecord& other) const
{
    return ref == other.ref && type == other.type && outline == other.outline && code == other.code &&
           position == other.position && rotation == other.rotation && fixed == other.fixed &&
           placed == other.placed;
}

const PartRecord* job_find_part(const PartList& parts, PartRef ref)
{
    const auto found = std::ranges::find(parts, ref, &PartRecord::ref);
    return found == parts.end() ? nullptr : &*found;
}

PartRecord* job_find_part(PartList& parts, PartRef ref)
{
    // The list itself came in as non-const, so the const added for the shared lookup may be cast
    // away.
    return const_cast<PartRecord*>(job_find_part(std::as_const(parts), ref));
}

PartFinder::PartFinder(const PartList& parts) : indexes_by_prefix_(part_prefix_count + 1)
{
    // Going backwards leaves the first of several parts with one reference.
    for (int index = static_cast<int>(parts.size()) - 1; index >= 0; --index) {
        const PartRef ref = parts[index].ref;
        // References outside these ranges are left out, so the finder gives -1 for them although
        // the scanning lookup can still return such a part.
        if (ref.prefix < 0 || ref.prefix > part_prefix_count || ref.number < 0 ||
            ref.number > max_part_number)
            continue;
        std::vector<int>& indexes = indexes_by_prefix_[ref.prefix];
        // A table grows only to the highest number met, with -1 in the gaps: number 5 alone makes
        // six entries, five of them -1.
        if (ref.number >= std::ssize(indexes))
            indexes.resize(ref.number + 1, -1);
        indexes[ref.number] = index;
    }
}

int PartFinder::index_of(PartRef ref) const
{
    if (ref.prefix < 0 || ref.prefix > part_prefix_count)
        return -1;
    const std::vector<int>& indexes = indexes_by_prefix_[ref.prefix];
    return ref.number >= 0 && ref.number < std::ssize(indexes) ? indexes[ref.number] : -1;
}

void job_link_outlines(PartList& parts, const OutlineLibrary& outlines)
{
    for (PartRecord& part : parts) {
        const OutlineRecord* outline = job_find_outline_rec(outlines, part.outline);
        part.outline_index = outline ? static_cast<int>(outline - outlines.data()) : -1;
    }
}

const OutlineRecord* linked_outline(const PartRecord& part, const OutlineLibrary& outlines)
{
    const bool linked = part.outline_index >= 0 && part.outline_index < std::ssize(outlines);
    return linked ? &outlines[part.outline_index] : nullptr;
}

} // namespace tessel
