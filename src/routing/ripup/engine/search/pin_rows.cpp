/*
 * Finds, layer by layer, the gaps between pads whose pins stand four pitches apart, settles on one
 * gap width and one track rule, and marks the grid cells along the gaps of that width. Setup
 * leaves each layer an offset and a map of cells; steering reads both to block a gap's centre line
 * or to move the lines beside it towards the middle. A layer with no suitable gap keeps offset 0,
 * which turns its steering off. The connection's ends must be set before points are steered, since
 * points near them stay put.
 */
#include "routing/ripup/engine/search/pin_rows.h"

namespace tessel::ripup {
namespace {

constexpr int pitches_between_pins = 4;
constexpr int end_zone_pitches = 4;
constexpr int centre_line_reach = 3;
constexpr int side_line_reach = 2;
constexpr int32_t spare_beside_pad = 2;

enum CellValue { nothing, centre_line, line_below, line_above, line_right, line_left };

/// The space between two neighbouring pads.
struct Gap {
    int32_t width = 0;
    int32_t pad_half_size = 0;
    Point middle;
    bool runs_horizontally = false;
};

struct GapCount {
    Gap gap;
    int count = 0;
};

/// The gaps between pins that stand one above the other, or else side by side.
void add_gaps(std::vector<Gap>& gaps, const SrBoard& board, int layer, int32_t spacing, bool in_columns)
{
    const auto turned = [&](Point p) { return in_columns ? p : transposed(p); };
    const auto shape_of = [&](const SrPartpin& pin) {
        return board.pinstacks()[pin.pinstack].shapes[shape_variant(layer)];
    };

    std::vector<SrPartpin> pins = board.partpins();
    std::ranges::stable_sort(pins, {}, [&](const SrPartpin& pin) { return turned(pin.at); });
    for (size_t i = 1; i < pins.size(); ++i) {
        const std::optional<Box> first = shape_of(pins[i - 1]);
        const std::optional<Box> second = shape_of(pins[i]);
        // Only neighbours in sorted order are compared, so a pin standing between two others keeps
        // them from forming a gap.
        if (!first || !second || turned(pins[i].at - pins[i - 1].at) != Point{0, spacing})
            continue;
        // Pads that reach unequally far into the gap are passed over, as its middle would not be
        // halfway between them. With spacing 100 and half size 25, the width is 50.
        if (const int32_t half = turned(first->high).y; half == -turned(second->low).y)
            gaps.push_back({spacing - 2 * half, half, pins[i - 1].at + turned({0, spacing / 2}), in_columns});
    }
}

/// The different widths, the most common first.
std::vector<GapCount> count_gaps(const std::vector<Gap>& gaps)
{
    std::vector<GapCount> table;
    for (const Gap& gap : gaps) {
        const auto known =
            std::ranges::find(table, gap.width, [](const GapCount& entry) { return entry.gap.width; });
        if (known == table.end())
            table.push_back({gap, 1});
        else
            ++known->count;
    }
    // Stable, so among equally common widths the one met first stays ahead.
    std::ranges::stable_sort(table, std::greater{}, &GapCount::count);
    return table;
}

GapCount most_common_for_two_tracks(const std::vector<GapCount>& table, TrackRule rule)
{
    // Two tracks and three clearances, each clearance widened by one: width 8 and clearance 7 need
    // 3 * 8 + 16 = 40.
    const int32_t needed = 3 * (rule.clearance + 1) + 2 * rule.width;
    const auto found =
        std::ranges::find_if(table, [&](const GapCount& entry) { return entry.gap.width >= needed; });
    return found == table.end() ? GapCount{} : *found;
}

void mark_gap(PackedGrid<3>& cells, Point middle, bool runs_horizontally)
{
    const Point along = runs_horizontally ? Point{1, 0} : Point{0, 1};
    const Point across = transposed(along);
    for (int i = -centre_line_reach; i <= centre_line_reach; ++i)
        cells.pgrid_set(middle + scaled(along, i), centre_line);
    for (int i = -side_line_reach; i <= side_line_reach; ++i) {
        cells.pgrid_set(middle + scaled(along, i) - across, runs_horizontally ? line_below : line_left);
        cells.pgrid_set(middle + scaled(along, i) + across, runs_horizontally ? line_above : line_right);
    }
}

} // namespace

void PinRows::sr_pinrow_setup(const SrBoard& board, const RoutingGrid& grid, const Box& extents,
                              TrackRule normal, TrackRule necked)
{
    grid_ = grid;
    layers_.assign(board.layers.count, {});
    for (int index = 0; index < board.layers.count; ++index) {
        std::vector<Gap> gaps;
        for (const bool in_columns : {true, false})
            add_gaps(gaps, board, index, pitches_between_pins * grid.pitch, in_columns);
        const std::vector<GapCount> table = count_gaps(gaps);

        TrackRule rule = normal;
        GapCount chosen = most_common_for_two_tracks(table, normal);
        const GapCount narrower = most_common_for_two_tracks(table, necked);
        // Necking has to win strictly more gaps; on a tie the normal rule stays.
        if (necked.width > 0 && necked.width < normal.width && narrower.count > chosen.count) {
            rule = necked;
            chosen = narrower;
        }
        if (chosen.count == 0)
            continue;

        Layer& layer = layers_[index];
        // The line to be moved runs one pitch from the pad's centre. With pitch 25, half size 25,
        // clearance 7 and width 8, the offset is 25 + 7 + 4 + 2 - 25 = 13, which puts the track 38
        // from that centre. An offset of zero or less leaves the layer unsteered.
        layer.offset =
            chosen.gap.pad_half_size + rule.clearance + rule.width / 2 + spare_beside_pad - grid.pitch;
        layer.cells.pgrid_create(grid.indices_around(extents));
        // The spacing is fixed, so gaps of equal width have equal pads and one offset serves them
        // all. A gap whose middle is off the grid gets no marks.
        for (const Gap& gap : gaps)
            if (const auto middle = grid.index_of(gap.middle); middle && gap.width == chosen.gap.width)
                mark_gap(layer.cells, *middle, gap.runs_horizontally);
    }
}

SteeredPoint PinRows::steer(Point at, const Layer& layer) const
{
    using enum SteeredPoint::Effect;
    const auto is_near = [&](Point end) {
        return rectilinear_length(at, end) <= end_zone_pitches * grid_.pitch;
    };
    const std::optional<Point> cell = grid_.index_of(at);
    if (!cell || std::ranges::any_of(ends_, is_near))
        return {at};

    switch (layer.cells.pgrid_get(*cell)) {
    case centre_line:
        return {at, blocked};
    case line_below:
        return {at + Point{0, layer.offset}, moved};
    case line_above:
        return {at - Point{0, layer.offset}, moved};
    case line_right:
        return {at - Point{layer.offset, 0}, moved};
    case line_left:
        return {at + Point{layer.offset, 0}, moved};
    default:
        return {at};
    }
}

} // namespace tessel::ripup
