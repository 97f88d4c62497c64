// The connectivity checker's view of the board: which pads are connected to each other.
#pragma once

#include "layout/checks/board_pins.h"

#include <map>
#include <optional>

namespace tessel {

struct TraceNode {
    TracePad pad{};
    std::optional<NetPin> pin{}; ///< Known only in a group of overlapping pins.
    bool claimed = false;        ///< A net accounts for it.
};

struct PadGroup {
    std::vector<TraceNode> nodes{};
    const TraceGroup* copper = nullptr; ///< Null for pins that are connected by lying on top of each other.
};

/// The traced groups that have pads, followed by the groups of overlapping pins. The trace must outlive it.
class PadGroups {
public:
    static constexpr int none = -1;

    PadGroups(const TraceData& trace, const BoardPins& pins);

    std::span<PadGroup> all() { return groups_; }

    /// The number of the group that holds this pad. An overlapping pin is in two; the group that answered
    /// last is preferred, so that a net is found in one piece if it can be.
    int find(TracePad pad);

private:
    void chk_read_trace_groups(const TraceData& trace);
    void add_overlapping_pins(const BoardPins& pins);

    std::vector<PadGroup> groups_;
    std::multimap<TracePad, int> groups_of_pad_;
    int last_found_ = none;
};

} // namespace tessel
