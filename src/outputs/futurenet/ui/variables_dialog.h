// The dialog for the conversion variables of the Futurenet import.
#pragma once

#include "outputs/futurenet/settings.h"

namespace tessel::futurenet {

void fut_edit_variables(ConversionVariables& variables);

} // namespace tessel::futurenet
