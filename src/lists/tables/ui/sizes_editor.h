// The "Size Tables" sheet: the drill, pad, track and heat-relief sizes behind the size indices.
#pragma once

namespace tessel {

struct JobParameters;

/// `is_job` only chooses the title of a print. True when OK stored the tables.
bool tbl_edit_sizes(JobParameters& parameters, bool is_job);

} // namespace tessel
