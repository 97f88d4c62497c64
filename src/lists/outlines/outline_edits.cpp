/*
 * Picks, shifts and tidies the pads of an outline, and looks up, renames and purges outlines by
 * the names that parts give them. Picking a pad and snapping the grid share one search for the
 * nearest used pad. All changes are made in place, in the records passed in.
 */
#include "lists/outlines/outline_edits.h"

#include "editing/nearest_pick.h"
#include "platform/text.h"

#include <algorithm>

namespace tessel {
namespace {

std::optional<int> nearest_pad(const OutlineRecord& outline, Point at, int closer_than)
{
    NearestPick<int> nearest{at, closer_than};
    for (int index = 0; index < outline.pad_count(); ++index) {
        // A pin number without a pad can't be picked, but it keeps its index, so the numbers of
        // the pads behind it hold.
        if (outline.pads[index].used())
            nearest.offer(index, outline.pads[index].offset);
    }
    return nearest.found();
}

} // namespace

void ol_drop_unused_tail(OutlineRecord& outline)
{
    // Gaps further forward stay, because closing them would renumber the pads behind. If only the
    // third and fifth of five are unused, four remain.
    while (!outline.pads.empty() && !outline.pads.back().used())
        outline.pads.pop_back();
}

void ol_shift_pads(OutlineRecord& outline, Point shift)
{
    for (OutlinePad& pad : outline.pads)
        pad.offset += shift;
}

std::optional<int> ol_pick_pad(const OutlineRecord& outline, Point at)
{
    return nearest_pad(outline, at, pick_tolerance);
}

Point ol_snap_grid_origin(const OutlineRecord& outline, Point at)
{
    const int from_datum = pick_point_distance(at, {});
    // The distance to the datum limits the search, so a pad that is further away than the datum
    // can't take the click.
    if (const auto pad = nearest_pad(outline, at, std::min(from_datum, pick_tolerance)))
        return outline.pads[*pad].offset;
    return from_datum < pick_tolerance ? Point{} : at;
}

bool ol_used_in_parts(const PartList& parts, std::string_view name)
{
    return std::ranges::any_of(
        parts, [&](const PartRecord& part) { return equal_ignoring_case(part.outline, name); });
}

void ol_rename_in_parts(PartList& parts, std::string_view old_name, const std::string& new_name)
{
    for (PartRecord& part : parts) {
        if (equal_ignoring_case(part.outline, old_name))
            part.outline = new_name;
    }
}

int ol_purge(OutlineLibrary& library, const PartList& parts)
{
    const auto unused = [&](const OutlineRecord& outline) { return !ol_used_in_parts(parts, outline.name); };
    return static_cast<int>(std::erase_if(library, unused));
}

} // namespace tessel
