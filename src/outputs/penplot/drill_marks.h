// What a drill drawing adds to the board's profile: a symbol on every hole, and the table that explains them.
#pragma once

#include "database/item_survey.h"
#include "outputs/penplot/plotter.h"

namespace tessel::penplot {

/// A diameter's place in `drills` decides its symbol.
void plot_drill_symbols(Plotter& plotter, int pen, std::span<const DrillCount> drills,
                        const ItemList& drilled_pads, const SizesTable& sizes);

/// The table hangs to the right of `corner`, a point of the board.
void plot_hole_table(Plotter& plotter, int pen, std::span<const DrillCount> drills, Point corner,
                     bool metric);

} // namespace tessel::penplot
