// Tracks as passes of the pen: out along one side and back along the other, ever nearer the centre line.
#pragma once

#include "outputs/penplot/plotter.h"

namespace tessel::penplot {

struct TrackStyle {
    int width = 0; // On the paper.
    PenTrackType type = PenTrackType::no_width;
    PenTrackShape shape = PenTrackShape::parallel;
};

/// The track is on the board and has at least one point.
void plot_track_passes(Plotter& plotter, const Item& track, const TrackStyle& style);

} // namespace tessel::penplot
