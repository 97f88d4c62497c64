// The two tables that the user completes on the text screen. Both editors run until Escape.
#pragma once

#include "outputs/futurenet/partcode_table.h"
#include "outputs/futurenet/translations.h"

namespace tessel::futurenet {

void fut_edit_partcodes(PartcodeTable& table);

/// There must be at least one record.
void fut_edit_translations(Translations& translations);

} // namespace tessel::futurenet
