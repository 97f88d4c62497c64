/*
 * Tests and edits lists of error flags; two helpers only read the list they are given, while the
 * deletion works on the open job's own list.
 */
#include "layout/checks/flags.h"

#include "database/job.h"

#include <algorithm>

namespace tessel {

bool chk_flags_full(const ErrorFlags& flags)
{
    return std::ssize(flags) >= max_error_flags;
}

int chk_delete_error_flags(ErrorFlagCode code)
{
    // Happens even when no flag matches.
    job_mark_flags_changed();
    return static_cast<int>(
        std::erase_if(job().flags, [&](const ErrorFlag& flag) { return flag.code == code; }));
}

bool chk_flagged_near(const ErrorFlags& flags, Point at, int reach)
{
    const Box near = Box{at, at}.grown(reach);
    return std::ranges::any_of(flags, [&](const ErrorFlag& flag) { return near.contains(flag.position); });
}

} // namespace tessel
