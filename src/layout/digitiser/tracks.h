// Connects the pins of each net: with straight tracks to be routed by hand, or with route list entries for
// the autorouters. `design.parameters.digitiser` and the two track widths say how.
#pragma once

#include "database/design.h"
#include "database/trace_data.h"
#include "platform/progress.h"
#include "platform/result.h"

namespace tessel {

/// Replaces each digitiser setting that is unset or out of range with its usual value.
void dig_correct_settings(JobParameters& parameters);

/// Every net of the chosen type that no power plane serves. The scope setting is not looked at: it tells the
/// caller which of these three functions to use.
void dig_tracks(Design& design, Progress& progress);

/// The same, less the connections that the traced copper already makes. Fails when there is no such copper.
Result<> dig_remaining_tracks(Design& design, const std::optional<TraceData>& trace, Progress& progress);

/// Only the nets with this name index, whatever their type.
void dig_named_tracks(Design& design, int name_index);

/// The name indexes of the nets of the chosen type, ascending and each once.
std::vector<int> dig_net_choices(const Design& design);

} // namespace tessel
