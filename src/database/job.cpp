/*
 * Keeps the single open job together with the state that tells whether it has changed. Opening,
 * making and closing a job all pass through replace_job, which swaps the design, stamps the data
 * sets, takes a new saved baseline and refreshes the title. Edits reported by other modules set a
 * changed flag and stamp the data set with the current generation. Parameters and router settings
 * are instead compared with copies taken at the last save or replacement. Saving runs the
 * registered hooks around the write.
 */
#include "database/job.h"

#include "database/files/design_file.h"
#include "database/job_identity.h"
#include "database/text_helpers.h"
#include "platform/text.h"

namespace tessel {

namespace {

constexpr int display_name_length = 40;

struct ChangeTracking {
    int generation = 0;
    std::array<int, data_set_count> stamps{};
    bool changed = false;
    /// These two are edited in place, so their changes are found by comparison.
    JobParameters saved_parameters;
    CctSettings saved_cct;

    // Data set values count from 1 and the array from 0, so a value of 0 would index before its
    // start.
    int& stamp(DataSet data_set) { return stamps[static_cast<int>(data_set) - 1]; }
};

struct Hooks {
    std::function<void()> before_save;
    std::function<void()> after_save;
    std::function<void(const std::string&)> show_title;
};

ChangeTracking tracking;
Hooks hooks;
std::string title_status;
int serial_number = 0;

// Stamps are left alone: they tell when a data set last changed, not whether that change has been
// saved.
void count_as_saved()
{
    tracking.saved_parameters = job().parameters;
    tracking.saved_cct = job().cct;
    tracking.changed = false;
}

void show_title()
{
    if (hooks.show_title)
        hooks.show_title(job_title());
}

// Only the Design part is assigned, so `metric`, the hooks and the predecessor's number and name
// carry over. The new baseline has to be taken after the assignment, because it copies the
// parameters and router settings of the job then open.
void replace_job(Design design, JobKind kind, std::string path = {})
{
    DesignJob& current = job();
    static_cast<Design&>(current) = std::move(design);
    ++serial_number;
    current.trace_data.reset();
    current.kind = kind;
    current.path = std::move(path);
    // The old job's data sets are cleared, which stamps the ones whose clearing counts as a change; the
    // others keep their stamps, and none of the stamps can be later than the lists of parts and nets.
    for (const DataSet cleared :
         {DataSet::artwork, DataSet::routes, DataSet::parts, DataSet::nets, DataSet::names, DataSet::profile})
        tracking.stamp(cleared) = tracking.generation;
    count_as_saved();
    job_set_title();
}

std::string name_in_title()
{
    const DesignJob& current = job();
    if (current.kind == JobKind::none)
        return "No job selected";
    if (current.kind == JobKind::design_file)
        return current.path.empty() ? "(unnamed)" : current.path;
    // Number 7 with the name AMP reads "J07 : AMP".
    return strprintf("J%02d : %s", current.predecessor_number, current.predecessor_name.c_str());
}

/// Takes a copy, because a hook may set other hooks.
void run(std::function<void()> hook) // NOLINT(performance-unnecessary-value-param)
{
    if (hook)
        hook();
}

} // namespace

// There is one object for the whole run, and a new job is assigned into it. A reference to the job
// stays valid when another is opened, but pointers into its lists do not.
DesignJob& job()
{
    static DesignJob current;
    return current;
}

JobParameters& job_parameters()
{
    return job().parameters;
}

int job_serial_number()
{
    return serial_number;
}

void job_adopt(Design design)
{
    replace_job(std::move(design), JobKind::design_file);
}

void job_new(JobParameters parameters)
{
    job_adopt({.parameters = std::move(parameters)});
}

void job_adopt_predecessor(Design design, JobKind kind, int number, std::string name)
{
    // Number and name must be set first, because replace_job shows a title made from them. The
    // changed flag must be set last, because replace_job clears it.
    job().predecessor_number = number;
    job().predecessor_name = std::move(name);
    replace_job(std::move(design), kind);
    job_set_changed();
}

void job_discard()
{
    // The parameters are copied into the new design before the old one is overwritten, so they
    // survive the closing.
    replace_job({.parameters = job().parameters}, JobKind::none);
}

Result<> job_load_design(const std::string& path)
{
    DesignReading reading = read_design_file(path);
    if (reading.status)
        replace_job(std::move(reading.design), JobKind::design_file, path);
    else if (reading.blocks_read > 0)
        job_adopt(std::move(reading.design));
    else
        job_discard();
    return reading.status;
}

Result<> job_save_design(const std::string& path)
{
    // The hook must run before the write, so that data it checks in reaches the file. Its
    // counterpart below runs after a failed write too, so a module can resume either way.
    run(hooks.before_save);
    const Result<> written = write_design_file(path, job());
    if (written) {
        job().kind = JobKind::design_file;
        job().path = path;
        count_as_saved();
        // Calls show_title and not job_set_title, whose default argument would erase the running
        // module's status.
        show_title();
    }
    run(hooks.after_save);
    return written;
}

void job_set_save_hooks(std::function<void()> before, std::function<void()> after)
{
    hooks.before_save = std::move(before);
    hooks.after_save = std::move(after);
}

void job_set_title(std::string status)
{
    title_status = std::move(status);
    show_title();
}

std::string job_title()
{
    // An unnamed design with status "Routing" gives "Tessel 2 - (unnamed) : Routing"; with an
    // empty status the last separator is dropped too.
    return "Tessel 2 - " + name_in_title() + (title_status.empty() ? "" : " : " + title_status);
}

// Registering shows nothing by itself; the hook first runs at the next title change.
void job_set_title_hook(std::function<void(const std::string&)> show)
{
    hooks.show_title = std::move(show);
}

std::string job_display_name()
{
    if (job().kind == JobKind::none)
        return {};
    // Only a path is shortened to display_name_length; a predecessor's name is returned in full.
    return job().kind == JobKind::design_file ? txt_shorten_left(job().path, display_name_length)
                                              : job().predecessor_name;
}

void job_next_generation()
{
    ++tracking.generation;
}

int job_generation()
{
    return tracking.generation;
}

void job_set_changed()
{
    tracking.changed = true;
}

void job_mark_changed(DataSet data_set)
{
    tracking.changed = true;
    tracking.stamp(data_set) = tracking.generation;
}

// This query also updates state. Edits to the parameters and router settings are noticed here and
// nowhere else, so their stamps are current only after a call. While a difference from the
// baseline lasts, each call stamps the data set again with the generation of that moment. Undoing
// the edit after a call does not clear the changed flag.
bool job_is_modified()
{
    if (par_differs(job().parameters, tracking.saved_parameters))
        job_mark_changed(DataSet::parameters);
    if (job().cct != tracking.saved_cct)
        job_mark_changed(DataSet::router_interface);
    return tracking.changed;
}

int job_stamp_of(DataSet data_set)
{
    return tracking.stamp(data_set);
}

void job_stamp_parts()
{
    tracking.stamp(DataSet::parts) = tracking.generation;
}

void job_stamp_nets()
{
    tracking.stamp(DataSet::nets) = tracking.generation;
}

void job_clear_artwork()
{
    job().layers = {};
    job_mark_changed(DataSet::artwork);
    job_mark_changed(DataSet::routes);
}

void job_clear_lists()
{
    job().parts.clear();
    job().nets.clear();
    job().names.clear();
    for (const DataSet list : {DataSet::parts, DataSet::nets, DataSet::names})
        job_mark_changed(list);
}

void job_clear_profile()
{
    job().profile.clear();
    job_mark_changed(DataSet::profile);
}

void job_clear_routes()
{
    job().routes.clear();
    job_mark_changed(DataSet::routes);
}

void job_clear_flags()
{
    job().flags.clear();
    job_mark_flags_changed();
}

void job_circuit_clear()
{
    job().circuit.reset();
    job_mark_changed(DataSet::circuit);
}

} // namespace tessel
