/*
 * Starts the external router on the exported files and judges a run once it has ended.
 * cct_start_router notes the serial number of the open job in the run, and cct_check_ended_run
 * compares it with the job open by then, so that routes don't land in another job.
 */
#include "routing/specctra/router_run.h"

#include "database/job_identity.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tessel {
namespace {

std::string startup_problem(const std::string& program, std::error_code error)
{
    if (error == std::errc::no_such_file_or_directory)
        return program +
               "\n\nCannot find router executable\n(Click 'Installation' to view/change current setting)";
    if (error == std::errc::executable_format_error || error == std::errc::permission_denied)
        return program + "\n\nFile is not executable or has invalid\nexecutable-file format.";
    if (error == std::errc::not_enough_memory)
        return "Insufficient memory to run router";
    return program + "\n\n" + error.message();
}

} // namespace

Result<CctRouterRun> cct_start_router(const std::string& program, const CctWorkFiles& files, CctRunMode mode)
{
    std::vector<std::string> arguments{program, files.folder, "-design", path_name(files.design),
                                       "-do",   files.script};
    if (mode == CctRunMode::batch) {
        arguments.emplace_back("-quit");
        // Old routes left in place could pass for the result of a run that wrote none, so the
        // router isn't started unless they are gone. With no file there is nothing to remove, and
        // the empty result counts as success.
        if (const auto removed = file_exists(files.routes) ? remove_file(files.routes) : Result<>{}; !removed)
            return Failure{files.routes + "\n\n" + removed.reason()};
    }
    const auto started = ChildProcess::start(arguments, files.folder);
    if (const auto* error = std::get_if<std::error_code>(&started))
        return Failure{startup_problem(program, *error)};
    return CctRouterRun{std::get<ChildProcess>(started), mode, files, job_serial_number()};
}

Result<> cct_check_ended_run(CctRouterRun& run)
{
    // Comes first, because for another job the exit code no longer matters.
    if (run.job_serial != job_serial_number())
        return Failure{"The router was started for a job that has since been closed.\n\n"
                       "Open that job and click 'Import' to take its routes."};
    // A missing exit code is taken as 0, so just a known failure is refused here.
    if (const int exit_code = run.process.exit_code().value_or(0); exit_code != 0)
        return Failure{
            strprintf("The router failed with exit code %d\n\nArtwork has not been changed", exit_code)};
    return {};
}

} // namespace tessel
