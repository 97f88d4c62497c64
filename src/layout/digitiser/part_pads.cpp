/*
 * Turns the pins of the placed parts into copper pads. One lookup is made per layer from the
 * artwork that is there at the start, and each new pad is entered in it too, so the same test
 * skips old pads and pads laid earlier in the run. The lookups and the layers must therefore be
 * fed together.
 */
#include "layout/digitiser/part_pads.h"

#include "database/pad_lookup.h"
#include "database/pins.h"

namespace tessel {
namespace {

bool takes_pad(const Item& item, PadStyle style)
{
    return item.pad_style() == style && item.point_count() < max_item_points;
}

/// Consecutive pads of one layer and style share an item.
void lay_pads(const PartRecord& part, const OutlineRecord& outline, ArtworkLayers& layers,
              std::vector<PadLookup>& laid)
{
    // Empty at the start of each part, so a part's first pad opens an item of its own. Once it
    // matches a layer, this part has put an item there, and back() has something to return.
    std::optional<int> current_layer;
    for (int pin = 1; pin <= outline.pad_count(); ++pin) {
        const auto pad = place_pin(part, outline, pin);
        // The layer is checked before it is used as an index into the lookups.
        if (!pad || pad->layer >= layer_count ||
            laid[pad->layer].pick_size_at_point(pad->position, pad->style.kind))
            continue;
        laid[pad->layer].add(pad->position, pad->style);
        ItemList& layer = layers[pad->layer];
        if (current_layer == pad->layer && takes_pad(layer.back(), pad->style)) {
            layer.back().append_point(pad->position);
            continue;
        }
        layer.push_back(marked_new(make_pad(pad->style.kind, pad->style.size_index, pad->position)));
        // The routers take pins from the parts list, and must not meet them a second time as plain copper.
        layer.back().not_routed = true;
        current_layer = pad->layer;
    }
}

} // namespace

void dig_partpads(Design& design, Progress& progress)
{
    std::vector<PadLookup> laid(design.layers.begin(), design.layers.end());
    int done = 0;
    for (const PartRecord& part : design.parts) {
        if (!part.has_position())
            continue;
        if (const OutlineRecord* outline = job_find_outline_rec(design.outlines, part.outline))
            lay_pads(part, *outline, design.layers, laid);
        progress.advance(++done, static_cast<int>(design.parts.size()));
    }
}

} // namespace tessel
