// Turns the pins of a pin list into nets.
#pragma once

#include "database/nets.h"
#include "outputs/futurenet/parts_conversion.h"
#include "outputs/futurenet/translations.h"

namespace tessel::futurenet {

struct Wiring {
    NetList nets{}; // Without net codes.
    NetNames names{};
    PowerNames power_names{};
};

Wiring fut_convert_wiring(const std::vector<PartSymbol>& symbols, const Translations& translations,
                          const PartcodeRows& partcodes, const ConversionVariables& variables,
                          ProblemReport& report);

} // namespace tessel::futurenet
