/*
 * Writes the outlines or the reference labels of one side's placed parts to a layer. `mg_generate`
 * first settles whether the present contents must go, then adds items part by part, and finally
 * marks the layer as a silk screen. A later run reads that mark, so labels can be added to
 * outlines, whereas outlines replace whatever is there. A layer that is to hold both needs its
 * outlines made first.
 */
#include "layout/silk/silk_screen.h"

#include "database/item_transform.h"
#include "geometry/vector_font.h"
#include "platform/text.h"

namespace tessel {
namespace {

/// Leaving out the half turn keeps labels from standing on their heads.
constexpr Orientation label_orientation_bits = 1 | orientation_mirror_bit;

/// What to ask before the layer is emptied; nothing when it is to be added to.
std::optional<std::string> deletion_warning(const Design& design, const SilkRequest& request)
{
    // An empty layer has nothing to lose, whatever it was used for.
    if (design.layers[request.layer].empty())
        return std::nullopt;
    // Comes before the look at the content, because foreign data has to go for labels as well as
    // for outlines.
    if (design.parameters.planes[request.layer] != plane_silk_screen)
        return strprintf("Layer %d contains non-silk screen data\n\n"
                         "Click 'Ok' to delete the layer contents and replace it with\nsilk screen data.",
                         request.layer);
    if (request.content == SilkContent::outlines)
        return strprintf(
            "Creating the silk screen outlines will cause\nthe existing layer %d contents to be deleted.\n\n"
            "Click 'Ok' to delete the layer contents and replace it with\nthe new silk screen outline data.",
            request.layer);
    return std::nullopt;
}

void mg_add_outline(ItemList& layer, const PartRecord& part, const OutlineRecord& outline)
{
    const ItemList graphics = silk_outline_items(part, outline);
    layer.insert(layer.end(), graphics.begin(), graphics.end());
}

void mg_add_label(ItemList& layer, const PartRecord& part, const PartPrefixTable& prefixes,
                  const SilkRequest& request)
{
    const std::string text = job_part_ref_text(prefixes, part.ref);
    // A rotation of 3 becomes 1 and a rotation of 2 becomes 0; the mirror bit passes through.
    const Orientation orientation = part.rotation & label_orientation_bits;
    // Measured in the final orientation, so a turned label already has its width and height
    // exchanged. The origin is then set back by half of each: a label of 80 by 20 for a part at
    // (500,500) starts at (460,490).
    const Point size = font_text_extent(text, {}, request.label_height, orientation).size();
    const Point origin = part.position - Point{size.x / 2, size.y / 2};
    layer.push_back(
        marked_new(make_text(request.label_size_index, origin, request.label_height, orientation, text)));
}

} // namespace

ItemList silk_outline_items(const PartRecord& part, const OutlineRecord& outline)
{
    ItemList graphics = outline.graphics;
    // Turning has to come before moving. The other way round, the graphics would swing about the
    // zero point and land away from the part.
    geo_orient_items(graphics, {}, part.rotation);
    geo_move_items(graphics, part.position);
    for (Item& item : graphics)
        item_mark_new(item);
    return graphics;
}

bool mg_generate(Design& design, const SilkRequest& request, const AskUser& ask)
{
    ItemList& layer = design.layers[request.layer];
    if (const auto warning = deletion_warning(design, request)) {
        // Asked before anything is altered, so that a refusal can leave the design as it was.
        if (!ask({UserQuestion::Kind::ok_cancel_warning, "Silk Screen Layer Warning", *warning}))
            return false;
        layer.clear();
    }
    for (const PartRecord& part : design.parts) {
        const OutlineRecord* outline = job_find_outline_rec(design.outlines, part.outline);
        // A part is left out if its outline is unknown, if it has no position, or if it is on the
        // other side.
        if (!outline || !part.has_position() || part.mirrored() != request.flipped_side)
            continue;
        if (request.content == SilkContent::outlines)
            mg_add_outline(layer, part, *outline);
        else
            mg_add_label(layer, part, design.parameters.prefixes, request);
    }
    // Done even when no part qualified, so the layer then counts as an empty silk screen.
    design.parameters.planes[request.layer] = plane_silk_screen;
    return true;
}

} // namespace tessel
