// Which wires of a page are connected, and what each of them is called.
#pragma once

#include "database/circuit.h"

#include <optional>

namespace tessel::circomp {

/// A wire reduced to its ends, which is all that connects.
struct WireSegment {
    std::array<Point, 2> ends{};
    std::optional<std::string> name{}; // A bus counts as named, with an empty name.
    bool bus_like = false;             // A bus, or a wire with a colon in its name.

    bool has_plain_name() const { return name && !bus_like; }
};
using WireSegments = std::vector<WireSegment>;

/// Each junction dot on the straight of a wire gains a wire to that wire's start, which ties whatever ends
/// at the dot to it.
void split_wires_at_junctions(Circuit& circuit);

/// A segment for each wire of the page. Of several names on a wire the last holds.
WireSegments page_segments(const Circuit& circuit, int page);

/// The sets of segments that hang together by their ends. Within each, the buses and then the plain names
/// have spread over the unnamed segments, so either all have a name or none has.
std::vector<WireSegments> connected_groups(const WireSegments& segments);

} // namespace tessel::circomp
