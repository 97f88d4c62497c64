// The power nets' connections. They are too costly to make at every move, so they are made on request and
// then only follow their pins.
#pragma once

#include "layout/placement/state.h"

namespace tessel::placement {

/// Gathers the power pins of the placed parts, unconnected.
void lay_power_init(PlacementState& state);

/// The new pins stay unconnected until the next reconnect.
void lay_power_add_part(PlacementState& state, int part);

/// Also does `lay_power_invalidate`, since the pairs no longer fit the pins.
void lay_power_remove_part(PlacementState& state, int part);

/// Drops the connections and turns Show Power off.
void lay_power_invalidate(PlacementState& state);

/// Connects all eight nets after the job's power track bias.
void lay_power_reconnect(PlacementState& state, const JobParameters& parameters,
                         const StatusLine& status = {});

} // namespace tessel::placement
