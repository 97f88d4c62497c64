/*
 * Fixes the geometry of one search before it starts: which pin leads, the window, and the cells it
 * covers. The constructor works out what the later per-cell lookups read, and `point_near` handles
 * the cells that the short path in the header can't answer.
 */
#include "routing/ripup/engine/search/search_frame.h"

namespace tessel::ripup {
namespace {

bool is_mostly_horizontal(Point a, Point b)
{
    const Point apart = span(a, b);
    return apart.y < apart.x;
}

std::array<EndPoint, 2> ends_in_order(const RoutingGrid& grid, const SrNetPin& a, const SrNetPin& b)
{
    const auto end_of = [&](const SrNetPin& pin) {
        return EndPoint{pin.at, {grid.grid_end_cell(pin.at), pin.layer}};
    };
    // On a tie the connection counts as upright and the lower pin leads: for (0,5) and (5,0) both
    // spans are 5, so the search starts at (5,0).
    const bool backwards = is_mostly_horizontal(a.at, b.at) ? b.at.x < a.at.x : b.at.y < a.at.y;
    return {end_of(backwards ? b : a), end_of(backwards ? a : b)};
}

} // namespace

SearchFrame::SearchFrame(const CellMap& map, PinRows& pin_rows, const PassCosts& costs, const SrNetPin& a,
                         const SrNetPin& b)
    : grid_(map.grid()), pin_rows_(pin_rows), ends_(ends_in_order(grid_, a, b)),
      adjustment_(grid_, start().at, target().at)
{
    pin_rows.sr_pinrow_set_ends(start().at, target().at);
    for (int layer = 0; layer < map.layers(); ++layer)
        if (pin_rows.sr_pinrow_steers(layer))
            steered_layers_ |= 1U << layer;

    const Point overshoot{costs.major_overshoot, costs.minor_overshoot};
    // The major overshoot goes along the longer span. With 10 major and 5 minor, pins at (0,0) and
    // (100,20) give (-10,-5) to (110,25) before the cut to the map.
    const Point margin = is_mostly_horizontal(a.at, b.at) ? overshoot : transposed(overshoot);
    const Box around = Box::spanning(a.at, b.at);
    window_ = common_part({around.low - margin, around.high + margin}, map.area());
    // With next to no overshoot, an off-grid end can round to a cell just beyond the window.
    cells_ = Box{grid_.index_below(window_.low), grid_.index_below(window_.high)}
                 .including(start().site.index)
                 .including(target().site.index);
    adjustment_.index_cells(grid_, cells_);
}

SteeredPoint SearchFrame::point_near(const Site& site) const
{
    // Where the two ends' adjustments overlap, they would pull each other off their pins.
    for (const EndPoint& end : ends_)
        if (end.is_at(site))
            return {end.at};
    // Snapping comes first, and the shift for the ends then applies to the snapped point.
    const SteeredPoint steered = pin_rows_.sr_pinrow_snap(grid_.point_at(site.index), site.layer);
    return {adjustment_.grid_end_adjust(steered.at), steered.effect};
}

} // namespace tessel::ripup
