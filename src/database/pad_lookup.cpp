/*
 * Indexes the pads of a layer by position, copying their styles, so later changes to the layer are
 * not seen.
 */
#include "database/pad_lookup.h"

namespace tessel {

PadLookup::PadLookup(const ItemList& layer)
{
    for (const Item& item : layer)
        if (is_pad(item.kind))
            for (const Point point : item.points)
                add(point, item.pad_style());
}

void PadLookup::add(Point at, PadStyle style)
{
    pads_.emplace(at, style);
}

std::optional<int> PadLookup::pick_size_at_point(Point at, std::optional<ItemKind> kind) const
{
    // Pads at one point come in the order they were added.
    for (auto [pad, end] = pads_.equal_range(at); pad != end; ++pad)
        if (!kind || pad->second.kind == *kind)
            return pad->second.size_index;
    return std::nullopt;
}

} // namespace tessel
