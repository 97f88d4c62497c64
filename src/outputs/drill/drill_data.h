// The holes of a board as a program for a drilling machine, and the list of the drills that it needs.
#pragma once

#include "database/design.h"
#include "database/item_survey.h"
#include "platform/result.h"

#include <string>
#include <string_view>

namespace tessel {

/// One tool per drill diameter, smallest first; the first is tool 1.
using ToolTable = std::vector<DrillCount>;

ToolTable drill_tool_table(const Design& design);

/// The box around all holes; all zero when there are none.
Box drill_extent(const Design& design);

/// The drill file in the job's drill format and units. It fails when a size that has holes has no drill.
Result<std::string> drill_emit(const Design& design);

/// The drill file names its tools by number only; this text gives their diameters.
std::string drill_write_tool_info(const Design& design, std::string_view job_name);

/// A position as drill and rout files give it: in ten-thousandths of an inch or hundredths of a millimetre.
std::string drill_coordinates(Point at, bool metric);

} // namespace tessel
