// The rat's nest: the straight lines that stand for the wiring list, at rest and while a part is dragged.
#pragma once

#include "layout/placement/state.h"

namespace tessel::placement {

struct Link {
    Point from;
    Point to;

    bool operator==(const Link&) const = default;
};
using Links = std::vector<Link>;

/// A signal net's shortest tree over its placed pins, or the stored connections of a power net.
Links lay_span_net(const PlacementState& state, const Net& net);

/// The length along the axes of all signal nets with a pin on the part.
int64_t lay_net_length(const PlacementState& state, int part);

/// The same if the part lay at `at`.
int64_t lay_net_length_probe(PlacementState& state, int part, Point at);

/// The connections of a part that follows the pointer, gathered once so that each move costs little.
class DynamicLinks {
public:
    /// Takes the kinds of net that are shown. The part need not be placed yet.
    DynamicLinks(const PlacementState& state, int part, Orientation orientation);

    /// Whether the job's maximum number of dynamic links allows them.
    bool fit(int max_links) const;

    /// With the part's datum at `at`. Signal nets find their shortest tree anew; power links only stretch.
    Links at(Point at) const;

private:
    /// A point that moves is an offset from the part's datum.
    struct Group {
        std::vector<SpanPoint> points{};
        std::vector<SpanPair> pairs{};
    };

    std::vector<Group> signal_groups_;
    std::vector<Group> power_groups_;
};

} // namespace tessel::placement
