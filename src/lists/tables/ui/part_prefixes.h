// The editor of the part prefix codes and their descriptions.
#pragma once

namespace tessel {

/// Edits the open job's table, or that of the master parameters file.
void job_edit_part_prefixes(bool is_job);

} // namespace tessel
