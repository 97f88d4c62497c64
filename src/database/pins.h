// Where a part's pins lie on the board: the one rule that every module uses.
#pragma once

#include "database/nets.h"
#include "database/parts.h"

#include <optional>

namespace tessel {

/// An outline's pad as it lies on the board.
struct PlacedPad {
    Point position{};
    int layer = 0; // 0 for a drilled pad.
    PadStyle style{};

    bool operator==(const PlacedPad&) const = default;
};

/// The pad's offset is mirrored, turned and added to the part's position. On a mirrored part the top
/// and bottom layers change places; after an odd number of quarter turns so do horizontal and
/// vertical finger pads. The pad must be `used()`.
PlacedPad place_pad(const PartRecord& part, const OutlinePad& pad);

/// The same by pin number, from 1. Nothing when the outline has no such pin or its pad is unused.
std::optional<PlacedPad> place_pin(const PartRecord& part, const OutlineRecord& outline, int pin);

/// Resolves the pins of a wiring list. The two lists must outlive it; parts may move meanwhile.
class PinLocator {
public:
    PinLocator(const PartList& parts, const OutlineLibrary& outlines);

    /// Null when the list has no such part, or the library not its outline.
    const PartRecord* part(PartRef ref) const;
    const OutlineRecord* outline(PartRef ref) const;
    /// Nothing when the part, its outline or its pad is missing, or the part has no position.
    std::optional<PlacedPad> locate(NetPin pin) const;

private:
    const PartList& parts_;
    PartFinder finder_;
    std::vector<const OutlineRecord*> outline_of_part_;
};

} // namespace tessel
