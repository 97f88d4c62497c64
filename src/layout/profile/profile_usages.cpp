/*
 * Spreads the profile over one editing block per usage and gathers it again. Splitting empties the
 * blocks first, and merging reads them in usage order, so a round trip groups the items by block
 * but keeps their order within each.
 */
#include "layout/profile/profile_usages.h"

#include "editing/picking.h"

namespace tessel {
namespace {

constexpr int first_usage_block = 1;
constexpr int usage_count = profile_rout_index + 1;

} // namespace

int prof_usage_block(int usage)
{
    return first_usage_block + std::min(usage, profile_rout_index);
}

void prof_split_usage(const ItemList& profile)
{
    for (int usage = 0; usage < usage_count; ++usage)
        items(prof_usage_block(usage)).clear();
    for (const Item& item : profile)
        items(prof_usage_block(item.size_index)).push_back(item);
}

ItemList prof_merge_usage()
{
    ItemList profile;
    for (int usage = 0; usage < usage_count; ++usage)
        std::ranges::copy(items(prof_usage_block(usage)), std::back_inserter(profile));
    return profile;
}

Point prof_datum_snap(Point at)
{
    const int from_datum = pick_point_distance(at, profile_datum);
    const ItemList profile = prof_merge_usage();
    // Near the datum, the datum stands in for the click and its distance limits the search. If the
    // tolerance were 10, a click 3 away would pass the datum and 3, and one 50 away the click and
    // 10.
    return pick_snap_to_vertex({&profile, 1}, from_datum < pick_tolerance ? profile_datum : at,
                               std::min(from_datum, pick_tolerance));
}

} // namespace tessel
