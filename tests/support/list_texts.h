// A design's parts and wiring lists as texts that a test can spell out.
#pragma once

#include "database/design.h"

namespace tessel {

/// One text per part, such as "R1 RES,10K AXIAL400".
std::vector<std::string> part_texts(const Design& design);

/// One text per net, such as "CLK: IC1.3 R1.2", with the pins sorted. An unnamed net begins with the colon.
std::vector<std::string> net_texts(const Design& design);

} // namespace tessel
