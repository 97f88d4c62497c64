#include "layout/checks/tracer.h"

#include "layout/checks/contacts.h"
#include "layout/checks/flags.h"
#include "layout/checks/plane_contacts.h"
#include "platform/text.h"

namespace tessel {
namespace {

/// Gaps this close to a flag are taken for the same fault.
constexpr int same_gap_reach = 2;

/// True when a flag was added: none is where another flag of any kind stands already, or when there is no
/// room.
bool chk_add_gap_flag(ErrorFlags& flags, Point at)
{
    if (chk_flags_full(flags) || chk_flagged_near(flags, at, same_gap_reach))
        return false;
    flags.push_back({at, ErrorFlagCode::gap});
    return true;
}

/// Copper that is connected anyway may come as close as it likes. Returns the closing status, which counts
/// the flags that were added, so that it says what the board shows.
std::string gapcheck(std::span<const ContactRecord> gaps, const CopperGroups& groups, ErrorFlags& flags,
                     CheckProgress& progress)
{
    progress.status("Gapcheck");
    int flagged = 0;
    int examined = 0;
    for (; examined < std::ssize(gaps) && !chk_flags_full(flags); ++examined) {
        progress.advance(examined, static_cast<int>(gaps.size()));
        const ContactRecord& gap = gaps[examined];
        if (groups.connected(gap.a, gap.b) || !chk_add_gap_flag(flags, gap.at))
            continue;
        ++flagged;
        progress.status(strprintf("Gapcheck : %d errors", flagged));
    }
    std::string status = strprintf("%d gap error%s flagged", flagged, flagged == 1 ? " " : "s ");
    if (examined < std::ssize(gaps))
        status += chk_flags_full_note;
    return status;
}

TraceFeature trace_feature(const CopperMember& member)
{
    if (!member.is_outer_pad() ||
        (member.layer == drilled_layer && member.item->size_index == via_size_index))
        return {};
    return {true, {member.at, member.layer}};
}

TraceData chk_write_trace(const BoardCopper& copper, const CopperGroups& groups, CheckProgress& progress)
{
    progress.status("Saving trace data");
    TraceData trace;
    for (const ConnectedGroup& group : groups.groups()) {
        if (group.members.empty())
            continue;
        TraceGroup& traced = trace.groups.emplace_back();
        for (const int member : group.members)
            traced.features.push_back(trace_feature(copper.member(member)));
        for (const ContactRecord& contact : group.contacts)
            traced.contacts.push_back(
                {groups.position_of(contact.a), groups.position_of(contact.b), contact.at, contact.exact});
    }
    progress.begin_stage("Trace data creation complete");
    return trace;
}

} // namespace

std::optional<TraceData> chk_run_tracer(const ArtworkLayers& layers, const JobParameters& parameters,
                                        int clearance, ErrorFlags& flags, CheckProgress& progress)
{
    const BoardCopper copper{layers, parameters};
    const auto pairs = chk_trace_pairs(copper, parameters.planes, clearance, progress);
    auto found = pairs ? chk_find_contacts(copper, *pairs, clearance, progress) : std::nullopt;
    if (!found) {
        progress.begin_stage("Artwork check aborted.");
        return std::nullopt;
    }
    chk_plane_contacts(copper, layers, parameters, found->contacts, progress);

    progress.status("Phase 4");
    const CopperGroups groups{copper.member_count(), found->contacts};
    progress.begin_stage("Phase 4 complete");

    const std::string verdict = gapcheck(found->gaps, groups, flags, progress);
    TraceData trace = chk_write_trace(copper, groups, progress);
    progress.status(verdict);
    return trace;
}

} // namespace tessel
