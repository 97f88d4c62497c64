/*
 * Builds one list of pad groups, first from traced copper and then from pins stacked at one point,
 * and a map from each pad to the groups that hold it. The map stores positions in that list, so it
 * is filled only after both sources have been read. Lookups remember their last answer, so the
 * result for a pad in several groups depends on the calls before it.
 */
#include "layout/checks/pad_groups.h"

#include <algorithm>

namespace tessel {
namespace {

bool share_a_layer(const TracePad& a, const TracePad& b)
{
    return a.layer == b.layer || a.layer == drilled_layer || b.layer == drilled_layer;
}

} // namespace

PadGroups::PadGroups(const TraceData& trace, const BoardPins& pins)
{
    chk_read_trace_groups(trace);
    add_overlapping_pins(pins);
    for (int group = 0; group < std::ssize(groups_); ++group)
        for (const TraceNode& node : groups_[group].nodes)
            groups_of_pad_.emplace(node.pad, group);
}

int PadGroups::find(TracePad pad)
{
    const auto [first, end] = groups_of_pad_.equal_range(pad);
    if (first == end)
        return none;
    // For a pad in groups 2 and 7 the answer is 7 if the last one was 7, otherwise 2, because
    // equal keys keep their order of insertion.
    if (std::none_of(first, end, [&](const auto& entry) { return entry.second == last_found_; }))
        last_found_ = first->second;
    return last_found_;
}

void PadGroups::chk_read_trace_groups(const TraceData& trace)
{
    for (const TraceGroup& copper : trace.groups) {
        PadGroup group{.copper = &copper};
        for (const TracePad& pad : copper.pads())
            group.nodes.push_back({pad});
        if (!group.nodes.empty())
            groups_.push_back(std::move(group));
    }
}

// The digitiser lays a single pad for such pins, so the trace alone would not show that they are joined.
void PadGroups::add_overlapping_pins(const BoardPins& pins)
{
    const std::span all = pins.all();
    std::vector<bool> grouped(all.size());
    for (int a = 0; a < std::ssize(all); ++a) {
        if (grouped[a])
            continue;
        PadGroup group{{{all[a].pad, all[a].name}}};
        for (const int b : pins.at(all[a].pad.at)) {
            if (b > a && share_a_layer(all[a].pad, all[b].pad)) {
                group.nodes.push_back({all[b].pad, all[b].name});
                grouped[b] = true;
            }
        }
        if (group.nodes.size() > 1)
            groups_.push_back(std::move(group));
    }
}

} // namespace tessel
