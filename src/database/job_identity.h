// Tells the open job from those before it, for work that may outlast a job.
#pragma once

namespace tessel {

/// Changes whenever a job is opened, made or closed.
int job_serial_number();

} // namespace tessel
