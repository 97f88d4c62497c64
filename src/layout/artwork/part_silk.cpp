/*
 * Carries a part's silk graphics and reference text to its new placement. The graphics are found
 * by their looks: a run of neighbouring items equal to what the outline gives at the old placement
 * is overwritten, one by one, with what it gives at the new. The scan relies on both sets having
 * the same length and order.
 */
#include "layout/artwork/part_silk.h"

#include "database/item_transform.h"
#include "database/job.h"
#include "layout/silk/silk_screen.h"

#include <algorithm>

namespace tessel {
namespace {

/// A file keeps a circle's radius but not the side on which its rim point lay.
bool looks_the_same(const Item& a, const Item& b)
{
    if (a.kind == ItemKind::circle)
        return a.header() == b.header() && a.centre() == b.centre() && a.radius() == b.radius();
    return a == b;
}

// An empty set must not match: the caller would replace nothing, advance by nothing and loop for
// ever.
bool has_copy_at(const ItemList& list, int first, const ItemList& graphics)
{
    return !graphics.empty() && first + graphics.size() <= list.size() &&
           std::equal(graphics.begin(), graphics.end(), list.begin() + first, looks_the_same);
}

} // namespace

void art_move_silk_for_part(ArtBoard& board, const OutlineRecord& outline, const PartRecord& before,
                            const PartRecord& after)
{
    const ItemList old_graphics = silk_outline_items(before, outline);
    const ItemList new_graphics = silk_outline_items(after, outline);
    const std::string reference = job_part_ref_text(job_parameters().prefixes, before.ref);
    const auto move_label = [&](Item& label) {
        // The turn comes first because its centre is the old position; after the shift, the label
        // would swing about a point it has already left.
        geo_orient_item(label, before.position, orientation_turns(after.rotation - before.rotation));
        geo_move_item(label, after.position - before.position);
    };

    for (int layer = 0; layer < layer_count; ++layer) {
        if (!art_is_silk_layer(layer))
            continue;
        const ItemList& list = board.layer(layer);
        for (PickHit next{art_layer_block(layer)}; next.item < std::ssize(list);) {
            if (has_copy_at(list, next.item, old_graphics)) {
                for (const Item& graphic : new_graphics) {
                    board.edit(next, [&](Item& item) { item = graphic; });
                    ++next.item;
                }
                continue;
            }
            if (list[next.item].kind == ItemKind::text && list[next.item].text == reference)
                board.edit(next, move_label);
            ++next.item;
        }
    }
}

} // namespace tessel
