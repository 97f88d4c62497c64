// The rout path of the board profile as a program that cuts the board out.
#pragma once

#include "database/design.h"
#include "platform/result.h"

#include <string>
#include <vector>

namespace tessel {

/// The rout path as straight cuts. It fails unless there is exactly one that comes back to its start;
/// the points after that return, within the item that made it, are kept.
Result<std::vector<Point>> rout_collect_polygon(const ItemList& profile);

/// The rout file in the job's drill format and units. The cutter keeps to the right of its path, so
/// the cut always runs anticlockwise; a polygon that doesn't go round exactly once is refused.
Result<std::string> rout_emit(std::vector<Point> polygon, const JobParameters& parameters);

} // namespace tessel
