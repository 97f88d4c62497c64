/*
 * Lists a group's pads: the set rejects repeats, while the vector keeps the order of first
 * appearance.
 */
#include "database/trace_data.h"

#include <set>

namespace tessel {

std::vector<TracePad> TraceGroup::pads() const
{
    std::vector<TracePad> pads;
    std::set<TracePad> seen;
    for (const TraceFeature& feature : features)
        if (feature.is_pad && seen.insert(feature.pad).second)
            pads.push_back(feature.pad);
    return pads;
}

} // namespace tessel
