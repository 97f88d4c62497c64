/*
 * Walks the tracks on the signal copper layers and puts an angle flag at the centre of each
 * straight segment that runs in a direction not allowed. The old angle flags are deleted first, so
 * the growth of the shared flag list during the walk is the number found.
 */
#include "layout/checks/angle_check.h"

#include "database/job.h"
#include "layout/checks/flags.h"
#include "platform/text.h"

namespace tessel {
namespace {

void flag_odd_segments(const Item& track, AllowedAngles allowed, ErrorFlags& flags)
{
    for (int i = 0; i + 1 < track.point_count() && !chk_flags_full(flags); ++i) {
        const Box run = Box::spanning(track.points[i], track.points[i + 1]);
        // The sides of the spanning box give the direction: a zero side means along an axis, equal
        // sides mean 45 degrees. A segment from (0,0) to (30,30) passes only with
        // right_angles_and_45. A bulge exempts a segment altogether.
        const bool accepted = track.bulge(i) != 0 || run.width() == 0 || run.height() == 0 ||
                              (allowed == AllowedAngles::right_angles_and_45 && run.width() == run.height());
        if (!accepted)
            flags.push_back({run.centre(), ErrorFlagCode::angle});
    }
}

} // namespace

std::string chk_angle_check(AllowedAngles allowed)
{
    chk_delete_error_flags(ErrorFlagCode::angle);
    ErrorFlags& flags = job().flags;
    const std::size_t other_flags = flags.size();
    for (int layer = 0; layer < layer_count; ++layer)
        if (job_parameters().planes[layer] == plane_signal_copper)
            for (const Item& item : job().layers[layer])
                if (is_track(item.kind))
                    flag_odd_segments(item, allowed, flags);

    const std::size_t flagged = flags.size() - other_flags;
    std::string status = strprintf("%zu error%sflagged", flagged, flagged == 1 ? " " : "s ");
    if (chk_flags_full(flags))
        status += chk_flags_full_note;
    return status;
}

} // namespace tessel
