// The ways in which the start menu gets a job: new, from a design file, or from the predecessor program.
#pragma once

namespace tessel {

/// An empty job with the master parameters and a copy of the master outline library.
void tessel_new_job();

/// Asks for a design file or a predecessor job index. False when no job is open afterwards.
bool tessel_open_job();

} // namespace tessel
