// Runs the clearance and connectivity checks on a design file.
#include "bench/bench.h"
#include "database/job.h"
#include "layout/checks/clearance_check.h"
#include "layout/checks/connectivity_check.h"
#include "layout/checks/flags.h"
#include "platform/text.h"

#include <algorithm>

namespace tessel::bench {
namespace {

constexpr int default_clearance = 4;

// Counts what the job holds now, so it tells about a check only after that check has run.
long long flags_of(ErrorFlagCode code)
{
    return std::ranges::count(job().flags, code, &ErrorFlag::code);
}

} // namespace

Result<Figures> check(const Arguments& arguments)
{
    // A word that is no number leaves this empty, and fails below with the same message as a
    // number out of range.
    const std::optional<int> clearance = arguments.size() > 1 ? parse_int(arguments[1]) : default_clearance;
    if (!clearance || !chk_is_valid_clearance(*clearance))
        return Failure{strprintf("The clearance must be %d to %d thou", least_check_clearance,
                                 greatest_check_clearance)};

    // Started before the file is opened, so the time includes loading as well as both checks.
    const Stopwatch stopwatch;
    if (const auto opened = open_job(arguments[0]); !opened)
        return opened.failure();
    // A flag stored with the job would hide a gap at the same place.
    job().flags.clear();
    CheckProgress unseen;
    // Every question the check asks is answered with no.
    const bool traced = static_cast<bool>(chk_clearance_check(
        *clearance, [](const UserQuestion&) { return false; }, unseen));
    const Result<std::string> report = chk_connectivity_check(unseen);
    // Both checks must have succeeded, with nothing reported and no gap flagged. A full flag list
    // also rules out a clean result, since it may have no room for another gap.
    const bool clean = traced && report && report->empty() && !chk_flags_full(job().flags) &&
                       flags_of(ErrorFlagCode::gap) == 0;
    return Figures{}
        .seconds(stopwatch.seconds())
        .count("gap_flags", flags_of(ErrorFlagCode::gap))
        .count("short_flags", flags_of(ErrorFlagCode::short_circuit))
        .flag("clean", clean);
}

} // namespace tessel::bench
