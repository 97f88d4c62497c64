// The open job: its design, where it came from, and what has changed since it was last saved.
#pragma once

#include "database/design.h"
#include "database/trace_data.h"
#include "platform/result.h"

#include <functional>

namespace tessel {

enum class JobKind { none, older_predecessor, newer_predecessor, design_file };

/// Modules read the data sets freely but change them through check-in (checkout.h). Only the
/// parameters, the error flags and the router interface settings are changed in place.
struct DesignJob : Design {
    bool metric = false;                   // How lengths are shown and typed. It outlives the job.
    std::optional<TraceData> trace_data{}; // From the last clearance check; never saved.
    JobKind kind = JobKind::none;
    std::string path{}; // Empty for an unnamed job.
    int predecessor_number = 0;
    std::string predecessor_name{};
};

DesignJob& job();
JobParameters& job_parameters();

/// Makes `design` the open job: unnamed and unchanged.
void job_adopt(Design design);
/// An empty job with these parameters, which come from `par_builtin_defaults`.
void job_new(JobParameters parameters);
/// Makes a job of the predecessor program the open job; it counts as changed at once.
void job_adopt_predecessor(Design design, JobKind kind, int number, std::string name);
/// Closes the job without asking. The parameters stay as they are.
void job_discard();

/// Opens a design file. After a failure `job().kind` is `none` when nothing could be read;
/// otherwise what was read is open as an unnamed job, so that Save cannot overwrite the file.
Result<> job_load_design(const std::string& path);

/// Writes the job between the two save hooks; on success `path` becomes the job's own. After a
/// failure the job is as changed as before and the file as it was. Window code calls `job_save_as`.
Result<> job_save_design(const std::string& path);

/// A module that keeps data checked out checks it in from `before`. Either may be empty.
void job_set_save_hooks(std::function<void()> before, std::function<void()> after);

/// Sets the save hooks for the length of a scope.
class ScopedSaveHooks {
public:
    explicit ScopedSaveHooks(std::function<void()> before, std::function<void()> after = {})
    {
        job_set_save_hooks(std::move(before), std::move(after));
    }
    ScopedSaveHooks(const ScopedSaveHooks&) = delete;
    ScopedSaveHooks& operator=(const ScopedSaveHooks&) = delete;
    ~ScopedSaveHooks() { job_set_save_hooks({}, {}); }
};

/// Composes the window title from the job's name and the running module's `status`.
void job_set_title(std::string status = {});
std::string job_title();
/// The main frame registers here to show each new title.
void job_set_title_hook(std::function<void(const std::string&)> show);
/// The job's name for report headers: the end of its path, or a predecessor job's name.
std::string job_display_name();

/// The job menu starts a generation for each command; a data set's stamp is the generation in which
/// it last changed.
void job_next_generation();
int job_generation();
void job_set_changed();
void job_mark_changed(DataSet data_set);
bool job_is_modified();
int job_stamp_of(DataSet data_set);
inline int job_parts_stamp()
{
    return job_stamp_of(DataSet::parts);
}
inline int job_nets_stamp()
{
    return job_stamp_of(DataSet::nets);
}
inline int job_circuit_stamp()
{
    return job_stamp_of(DataSet::circuit);
}
/// Stamp the data set without making the job count as changed.
void job_stamp_parts();
void job_stamp_nets();
/// For modules that have added or deleted error flags.
inline void job_mark_flags_changed()
{
    job_mark_changed(DataSet::flags);
}

/// Each of these empties its data sets and marks them changed.
void job_clear_artwork();
void job_clear_lists(); // Parts, nets and net names.
void job_clear_profile();
void job_clear_routes();
void job_clear_flags();
void job_circuit_clear();

} // namespace tessel
