/*
 * Turns outline pads into pads on the board, with the part's mirroring and turning applied. The
 * locator resolves a pin by finding the part's index, then its outline, then the pad. It gathers
 * the outline pointers once, in the order of the parts list, so one index serves both, and they
 * dangle if the library reallocates.
 */
#include "database/pins.h"

#include "geometry/orientation.h"

namespace tessel {

PlacedPad place_pad(const PartRecord& part, const OutlinePad& pad)
{
    PlacedPad placed{geo_orient_offset(part.position, pad.offset, part.rotation), pad.layer, pad.style};
    // Pads on neither outer layer, such as drilled pads on layer 0, keep their layer.
    if (part.mirrored() && (pad.layer == top_layer || pad.layer == bottom_layer))
        placed.layer = pad.layer == top_layer ? bottom_layer : top_layer;
    // A half turn leaves a horizontal finger horizontal, so only one or three quarter turns
    // exchange the kinds.
    if (part.quarter_turns() % 2 != 0)
        placed.style.kind = quarter_turned(pad.style.kind);
    return placed;
}

std::optional<PlacedPad> place_pin(const PartRecord& part, const OutlineRecord& outline, int pin)
{
    if (pin < 1 || pin > outline.pad_count() || !outline.pads[pin - 1].used())
        return std::nullopt;
    return place_pad(part, outline.pads[pin - 1]);
}

PinLocator::PinLocator(const PartList& parts, const OutlineLibrary& outlines) : parts_(parts), finder_(parts)
{
    // A part whose outline is not found still gets a null entry, or the later indexes would shift.
    for (const PartRecord& part : parts)
        outline_of_part_.push_back(job_find_outline_rec(outlines, part.outline));
}

const PartRecord* PinLocator::part(PartRef ref) const
{
    const int index = finder_.index_of(ref);
    return index < 0 ? nullptr : &parts_[index];
}

const OutlineRecord* PinLocator::outline(PartRef ref) const
{
    const int index = finder_.index_of(ref);
    return index < 0 ? nullptr : outline_of_part_[index];
}

std::optional<PlacedPad> PinLocator::locate(NetPin pin) const
{
    const int index = finder_.index_of(pin.part);
    if (index < 0 || !outline_of_part_[index] || !parts_[index].has_position())
        return std::nullopt;
    return place_pin(parts_[index], *outline_of_part_[index], pin.pin);
}

} // namespace tessel
