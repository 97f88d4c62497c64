// The sheets of paper, A1 to A5, that schematic pages are drawn on.
#pragma once

#include "database/circuit.h"

namespace tessel {

/// The frame of a page's sheet.
Box cir_sheet_frame(const CircuitHeader& header, int page);

/// The frame with its width and height rounded down to whole grid steps: the limits of grid dots and targets.
Box cir_sheet_work_area(const CircuitHeader& header, int page);

} // namespace tessel
