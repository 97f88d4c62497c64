/*
 * Sorts profile items into runs that can be followed from end to end. Each known usage is filtered
 * out and chained by itself, so chains never mix usages. The first loose item starts a chain, and
 * the remaining ones are searched again and again for what meets its end, until nothing does or
 * the chain closes.
 */
#include "layout/profile/profile_chains.h"

#include <algorithm>
#include <list>

namespace tessel {
namespace {

bool has_ends(const Item& item)
{
    return is_track(item.kind) && !item.points.empty();
}

/// Moves everything that meets the chain's end from `loose` onto it. False when the chain is finished:
/// nothing met it, or it has come back to `start`.
bool extend_chain(ItemList& chain, std::list<Item>& loose, Point start)
{
    const Point end = chain.back().points.back();
    bool extended = false;
    bool closed = false;
    std::erase_if(loose, [&](const Item& item) {
        if (!has_ends(item) || (item.points.front() != end && item.points.back() != end))
            return false;
        // An item that ends here is turned round so that it starts here: with the chain at (5,0),
        // a track from (9,0) to (5,0) is stored as (5,0) to (9,0).
        chain.push_back(item.points.back() == end ? prof_copy_item_reversed(item) : item);
        extended = true;
        closed = closed || chain.back().points.back() == start;
        return true;
    });
    return extended && !closed;
}

void prof_chain_usage(ItemList& chained, std::list<Item> loose)
{
    while (!loose.empty()) {
        const Item first = std::move(loose.front());
        loose.pop_front();
        chained.push_back(first);
        // An item without ends, or one that closes on itself, is complete as a chain of one.
        bool open = has_ends(first) && first.points.front() != first.points.back();
        while (open)
            open = extend_chain(chained, loose, first.points.front());
    }
}

} // namespace

Item prof_copy_item_reversed(const Item& item)
{
    Item reversed = item;
    std::ranges::reverse(reversed.points);
    // Seen from the other end, the segments come in the opposite order and each arc bends to the
    // other side. For three points, bulges of 2 and 5 become -5 and -2, then a 0 for the last
    // point, where no segment starts.
    if (item.kind == ItemKind::arc_track) {
        reversed.bulges.clear();
        for (int segment = item.point_count() - 2; segment >= 0; --segment)
            reversed.bulges.push_back(-item.bulge(segment));
        reversed.bulges.push_back(0);
    }
    return reversed;
}

ItemList prof_chain_all(const ItemList& profile)
{
    ItemList chained;
    for (const int usage : {profile_outline_index, profile_keepout_index, profile_rout_index}) {
        std::list<Item> loose;
        std::ranges::copy_if(profile, std::back_inserter(loose),
                             [usage](const Item& item) { return item.size_index == usage; });
        prof_chain_usage(chained, std::move(loose));
    }
    std::ranges::copy_if(profile, std::back_inserter(chained),
                         [](const Item& item) { return item.size_index > profile_rout_index; });
    return chained;
}

} // namespace tessel
