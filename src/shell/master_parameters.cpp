/*
 * Lets a callback edit the master parameters in the global working copy and writes them back only
 * if they have changed. Loading shows its own errors, while saving returns a reason for
 * edit_master_parameters() to show.
 */
#include "shell/master_parameters.h"

#include "database/config.h"
#include "database/files/master_files.h"
#include "database/job.h"
#include "database/ui/ask.h"
#include "platform/ui/message_box.h"
#include "shell/config_paths.h"

namespace tessel {
namespace {

constexpr std::string_view caption = "Master Parameters";

Result<> save_master_parameters(const JobParameters& parameters)
{
    const auto path = cfg_master_spc();
    if (!path)
        return path.failure();
    const auto saved = par_save(parameters, *path, ask_in_message_box);
    // A save that the user declined counts as success, so no error box follows it.
    if (!saved && saved.reason() != save_declined_reason)
        return Failure{"Cannot write '" + *path + "'\n" + saved.reason()};
    return {};
}

} // namespace

std::optional<JobParameters> load_master_parameters()
{
    const auto path = path_or_complain(cfg_master_spc());
    if (!path)
        return std::nullopt;
    const auto master = par_load(*path);
    if (master)
        return *master;
    show_error("Cannot read '" + *path + "'\n" + master.reason(), caption);
    return std::nullopt;
}

void edit_master_parameters(const std::function<void(JobParameters&)>& edit)
{
    const auto master = load_master_parameters();
    // After a failed load the edit starts from defaults, but these are never saved over the
    // unreadable file.
    JobParameters before = master.value_or(par_defaults());
    before.size_usage = {}; // There is no artwork to use any size.

    // `working` refers to the global parameters, while `before` remains a separate copy to compare
    // with.
    JobParameters& working = job_parameters() = before;
    edit(working);
    if (working == before)
        return;
    const Result<> saved =
        master ? save_master_parameters(working) : Failure{"The master parameters file could not be loaded"};
    if (!saved)
        show_error("Nothing was saved\n\n" + saved.reason(), caption);
}

} // namespace tessel
