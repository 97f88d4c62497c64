// Opening, saving and closing the job, with the dialogs and messages that go with them.
#pragma once

#include <string>

namespace tessel {

/// Opens a design file and reports a failure. False when no job is open afterwards.
bool job_open(const std::string& path);

/// Saves to `path`, or asks for one when it is empty, and reports the outcome. False when cancelled
/// or failed.
bool job_save_as(const std::string& path = {});

/// Closes the job, first offering to save its changes. False when it stays open.
bool job_close();

} // namespace tessel
