// What part placement works on: its own copy of the parts and the wiring list, with every pin resolved.
#pragma once

#include "database/design.h"
#include "database/swap_record.h"
#include "geometry/orientation.h"
#include "geometry/spanning_tree.h"

#include <functional>
#include <string_view>

namespace tessel::placement {

/// Is told each new line of progress.
using StatusLine = std::function<void(std::string_view)>;

/// Parts are named by their index in the parts list. The part's outline has a pad of this number.
struct PartPin {
    int part = 0;
    int pin = 0;

    bool operator==(const PartPin&) const = default;
};

struct Net {
    int name_index = unnamed_net;
    int net_code = 0;
    std::vector<PartPin> pins{};

    bool is_power() const { return is_power_name_index(name_index); }
    int power_index() const { return name_index - first_power_name_index; }
    bool touches(int part) const;
};

/// The placed pins of all nets with one power name. The pairs index them, and are only made on request.
struct PowerNet {
    std::vector<PartPin> pins{};
    std::vector<SpanPair> pairs{};
};

struct PlacementState {
    PartList parts{}; ///< Each is linked to its outline.
    OutlineLibrary outlines{};
    std::vector<Net> nets{};
    std::array<PowerNet, power_net_count> power{};
    SwapList swaps{};

    /// The next part to place; it means nothing once all are placed.
    int current_part = 0;

    bool show_signals = false;
    bool show_power = false;
    bool show_fixed = false;
    /// False when the power nets must be connected anew before they can be shown.
    bool power_current = false;

    int part_count() const { return static_cast<int>(parts.size()); }
    const OutlineRecord& outline_of(int part) const { return outlines[parts[part].outline_index]; }
};

int lay_count_unplaced(const PlacementState& state);

/// From the part's datum, were it to lie in this orientation.
Point lay_pin_offset(const PlacementState& state, PartPin pin, Orientation orientation);
Point lay_pin_position(const PlacementState& state, PartPin pin);

/// The graphics of the part's outline, turned and moved to `at`.
ItemList lay_part_graphics(const PlacementState& state, int part, Point at, Orientation orientation);

/// The wiring list as the job keeps it.
NetList lay_nets_to_refs(const PlacementState& state);

} // namespace tessel::placement
