// How many processors the program may run on, which is what decides how many threads can run at once.
#pragma once

namespace tessel {

/// The processors in this process's affinity mask (as `taskset` or a container leaves it), not the
/// machine's: at least 1.
int usable_processors();

} // namespace tessel
