/*
 * Places the pins of the parts list once and answers lookups by point through a second list of
 * indexes sorted by position. Since pins_ itself stays in parts order, an index serves both views.
 */
#include "layout/checks/board_pins.h"

#include "database/pins.h"

#include <algorithm>
#include <numeric>

namespace tessel {

BoardPins::BoardPins(const Design& design)
{
    for (const PartRecord& part : design.parts) {
        const OutlineRecord* outline = job_find_outline_rec(design.outlines, part.outline);
        if (!outline || !part.has_position())
            continue;
        for (int pin = 1; pin <= outline->pad_count(); ++pin)
            if (const auto pad = place_pin(part, *outline, pin))
                pins_.push_back({{part.ref, pin}, {pad->position, pad->layer}});
    }
    by_position_.resize(pins_.size());
    std::iota(by_position_.begin(), by_position_.end(), 0);
    // The sort must be stable: pins at one point then keep ascending indexes, which at() promises
    // and which makes first_at() return the earliest pin.
    std::ranges::stable_sort(by_position_, {}, [&](int pin) { return pins_[pin].pad.at; });
}

std::span<const int> BoardPins::at(Point point) const
{
    const auto position = [&](int pin) { return pins_[pin].pad.at; };
    // Both bounds are equal when no pin lies at the point, which gives an empty span.
    const auto first = std::ranges::lower_bound(by_position_, point, {}, position);
    return {first, std::ranges::upper_bound(first, by_position_.end(), point, {}, position)};
}

const BoardPin* BoardPins::first_at(TracePad pad) const
{
    for (const int pin : at(pad.at))
        if (pins_[pin].pad == pad)
            return &pins_[pin];
    return nullptr;
}

} // namespace tessel
