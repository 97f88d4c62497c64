/*
 * Groups a net's pins by row, judges from the parts' pin boxes which rows a bus could follow, and
 * places a line beside each row that qualifies. This is done for both directions and both places,
 * with vertical cases transposed so that one set of rules serves. Rows too close to a stronger one
 * lose their bus, but a bus near enough can still gather their pins. A finder serves for one call,
 * since add_buses() alters its groups.
 */
#include "routing/ripup/engine/steps/power_buses.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/lengths.h"

namespace tessel::ripup {
namespace {

constexpr int32_t narrow_row_spacing = 300;
constexpr int32_t wide_row_spacing = 600;

// The height must match exactly and the width must exceed it: a pin box 700 wide and 300 high
// passes, one of 300 by 300 does not.
bool has_horizontal_rows(const Box& part)
{
    return (part.height() == narrow_row_spacing || part.height() == wide_row_spacing) &&
           part.width() > part.height();
}

Box transposed_box(const Box& box)
{
    return {transposed(box.low), transposed(box.high)};
}

/// A bus runs between the two rows of parts that lie along it, or beyond the row ends of parts that lie
/// across.
enum class BusPlace { between_rows, beyond_ends };

/// Finds one kind of bus, in a frame that is turned so that the buses are horizontal.
class BusFinder {
public:
    BusFinder(const SrBoard& board, const PartBoxes& parts, int net, const PowerPatternSettings& settings,
              bool vertical, BusPlace place)
        : net_(board.net(net)), settings_(settings), vertical_(vertical), place_(place)
    {
        std::map<int32_t, PinGroup> by_row;
        for (int pin = 0; pin < std::ssize(net_.pins); ++pin) {
            const Box& part = parts.at(board.partpins()[net_.pins[pin].partpin].part);
            add_to(by_row[position(pin).y], pin, vertical ? transposed_box(part) : part);
        }
        for (auto& [row, group] : by_row)
            sr_append(groups_, Checkpoint::pin_groups, std::move(group));
    }

    void add_buses(std::vector<BusLine>& buses)
    {
        silence_weaker_neighbours();
        for (int index = 0; index < std::ssize(groups_); ++index) {
            const PinGroup& group = groups_[index];
            if (group.strength() == 0)
                continue;
            // Between rows, the bus lies on the inner side of the edge; beyond the ends, on the
            // outer. With most pins on the low edge at row 0 and a spacing of 50, that is 50 in
            // the first case and -50 in the second.
            const bool above = (group.on_low_edge > group.on_high_edge) == (place_ == BusPlace::between_rows);
            const int32_t offset = above ? settings_.bus_to_pin_spacing : -settings_.bus_to_pin_spacing;
            sr_append(buses, Checkpoint::buses,
                      BusLine{vertical_, group.row + offset, thinned(gather_pins(index))});
        }
    }

private:
    /// The pins of the net that share a row.
    struct PinGroup {
        int32_t row = 0;
        std::vector<int> pins;
        int on_low_edge = 0;
        int on_high_edge = 0;
        bool taken = false;

        int strength() const { return std::max(on_low_edge, on_high_edge); }
    };

    Point position(int pin) const { return vertical_ ? transposed(net_.pins[pin].at) : net_.pins[pin].at; }

    void add_to(PinGroup& group, int pin, const Box& part) const
    {
        const Point at = position(pin);
        group.row = at.y;
        sr_append(group.pins, Checkpoint::pin_groups, pin);
        // A pin that does not count still belongs to its group, so that a nearby bus can pick it
        // up.
        const bool counts =
            place_ == BusPlace::between_rows
                ? has_horizontal_rows(part)
                : has_horizontal_rows(transposed_box(part)) && (at.x == part.low.x || at.x == part.high.x);
        group.on_low_edge += counts && at.y == part.low.y;
        group.on_high_edge += counts && at.y == part.high.y;
    }

    void silence_weaker_neighbours()
    {
        // Strongest first, and a silenced row silences no other. With strengths 5, 3 and 2 at rows
        // 0, 80 and 160 and a least spacing of 100, row 80 loses its bus and row 160 keeps it.
        std::ranges::stable_sort(groups_, std::greater{}, &PinGroup::strength);
        for (auto group = groups_.begin(); group != groups_.end(); ++group)
            for (auto weaker = group + 1; weaker != groups_.end() && group->strength() > 0; ++weaker)
                if (std::abs(weaker->row - group->row) < settings_.min_bus_spacing)
                    weaker->on_low_edge = weaker->on_high_edge = 0;
        // gather_pins() needs row order, because it stops at the first group that is too far away.
        std::ranges::sort(groups_, {}, &PinGroup::row);
    }

    /// The group's own pins, and those of nearby groups that have no bus.
    std::vector<int> gather_pins(int index)
    {
        std::vector<int> pins = groups_[index].pins;
        for (const int step : {-1, 1}) {
            for (int other = index + step; other >= 0 && other < std::ssize(groups_); other += step) {
                PinGroup& group = groups_[other];
                if (std::abs(group.row - groups_[index].row) > settings_.off_bus_capture)
                    break;
                // A row with its own bus is passed over but does not end the walk. A row without
                // one goes to the first bus that reaches it.
                if (group.strength() > 0 || group.taken)
                    continue;
                group.taken = true;
                pins.insert(pins.end(), group.pins.begin(), group.pins.end());
            }
        }
        return pins;
    }

    // With a spacing of 50, pins at 0, 30, 60 and 100 leave those at 0 and 60. Of pins at the same
    // x the group's own goes first, since gather_pins() lists those first and the sort is stable.
    std::vector<int> thinned(std::vector<int> pins) const
    {
        std::ranges::stable_sort(pins, {}, [&](int pin) { return position(pin).x; });
        std::vector<int> kept;
        for (const int pin : pins)
            if (kept.empty() || position(pin).x - position(kept.back()).x >= settings_.bus_to_pin_spacing)
                sr_append(kept, Checkpoint::bus_pins, pin);
        return kept;
    }

    const SrNet& net_;
    const PowerPatternSettings& settings_;
    bool vertical_;
    BusPlace place_;
    std::vector<PinGroup> groups_;
};

} // namespace

PartBoxes part_boxes(const SrBoard& board)
{
    PartBoxes boxes;
    for (const SrPartpin& pin : board.partpins()) {
        Box& box = boxes.try_emplace(pin.part, Box{pin.at, pin.at}).first->second;
        box = box.including(pin.at);
    }
    return boxes;
}

std::vector<BusLine> find_buses(const SrBoard& board, const PartBoxes& parts, int net,
                                const PowerPatternSettings& settings)
{
    std::vector<BusLine> buses;
    for (const bool vertical : {true, false})
        for (const BusPlace place : {BusPlace::between_rows, BusPlace::beyond_ends})
            BusFinder{board, parts, net, settings, vertical, place}.add_buses(buses);
    // Buses with equally many pins keep their order: vertical before horizontal and, within that,
    // between rows before beyond ends.
    std::ranges::stable_sort(buses, std::greater{}, [](const BusLine& bus) { return bus.pins.size(); });
    return buses;
}

} // namespace tessel::ripup
