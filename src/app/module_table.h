// Every module of the suite, by the name under which the others chain to it.
#pragma once

#include "shell/module_runtime.h"

namespace tessel {

ModuleTable app_modules();

} // namespace tessel
