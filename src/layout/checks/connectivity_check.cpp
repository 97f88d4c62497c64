/*
 * Compares the wiring list with the pad groups of the last trace and reports the differences. The
 * first pass finds the group of each pin and settles the nets that match exactly; the second
 * reports whole nets whose group holds something else, the third nets that are split or have
 * unconnected pins, and the last the pads left over. The passes share the settled marks of the
 * nets and the claimed marks of the pads, so their order matters.
 */
#include "layout/checks/connectivity_check.h"

#include "database/job.h"
#include "database/pins.h"
#include "layout/checks/connectivity_report.h"
#include "layout/checks/flags.h"
#include "layout/checks/short_locator.h"

#include <algorithm>
#include <set>

namespace tessel {
namespace {

/// Where a net's pins were found.
struct NetStatus {
    const NetRecord* net = nullptr;
    // One entry for each located pin, repeats included, so its size can be compared with that of a
    // group.
    std::vector<TracePad> pads{};                 ///< Of the pins that have a position.
    std::map<int, std::vector<NetPin>> subnets{}; ///< By group number.
    std::vector<NetPin> unconnected{};
    bool settled = false; ///< Correct, or already reported as shorted.

    // Gives none both when no pin is in a group and when the pins are spread over two or more.
    // Unconnected pins don't count here, so callers that need a whole net test that list too.
    int only_group() const { return subnets.size() == 1 ? subnets.begin()->first : PadGroups::none; }
};

const char* flag_short(ErrorFlags& flags, Point at)
{
    // This comes before the test for a full buffer, so a place that has its flag is reported as
    // such even when no more flags fit.
    if (chk_flagged_near(flags, at, 0))
        return "already flagged";
    if (chk_flags_full(flags))
        return "cannot flag: buffer full";
    flags.push_back({at, ErrorFlagCode::short_circuit});
    return "flagged";
}

// Marks are added and never taken away, so several nets can claim their pads in one group in turn;
// what is left unmarked belongs to none of them.
void claim_pins(PadGroup& group, const NetStatus& status)
{
    const std::set<TracePad> pins(status.pads.begin(), status.pads.end());
    for (TraceNode& node : group.nodes)
        node.claimed = node.claimed || pins.contains(node.pad);
}

/// Counting alone would let a pin that is listed twice make up for a foreign pad.
bool holds_just(const PadGroup& group, std::span<const TracePad> pads)
{
    const std::set<TracePad> pins(pads.begin(), pads.end());
    return group.nodes.size() == pads.size() &&
           std::ranges::all_of(group.nodes, [&](const TraceNode& node) { return pins.contains(node.pad); });
}

std::vector<TraceNode> unclaimed_nodes(const PadGroup& group)
{
    std::vector<TraceNode> nodes = group.nodes;
    std::erase_if(nodes, [](const TraceNode& node) { return node.claimed; });
    return nodes;
}

class ConnectivityChecker {
public:
    // The trace data is dereferenced here, so it must exist before a checker is built. groups_ and
    // report_ are given pins_, which must therefore stay declared ahead of them.
    ConnectivityChecker(DesignJob& checked, CheckProgress& progress)
        : job_(checked), progress_(progress), locator_(checked.parts, checked.outlines), pins_(checked),
          groups_(*checked.trace_data, pins_), report_(checked.parameters.prefixes, pins_, checked.metric)
    {
        for (const NetRecord& net : checked.nets)
            nets_.push_back({&net});
    }

    std::string run()
    {
        for_each_net("Phase 1", &ConnectivityChecker::chk_net_status);
        for_each_net("Phase 2", &ConnectivityChecker::chk_report_shorts);
        for_each_net("Phase 3", &ConnectivityChecker::chk_report_wiring_errors);
        chk_report_stray_pins();
        return report_.text();
    }

private:
    void for_each_net(std::string_view phase, void (ConnectivityChecker::*examine)(NetStatus&))
    {
        progress_.begin_stage(phase);
        for (int i = 0; i < std::ssize(nets_); ++i) {
            progress_.advance(i, static_cast<int>(nets_.size()));
            // The mark is read anew at each step because the second pass settles nets further on.
            // If nets 2 and 5 share a group, the report made at net 2 covers both, and net 5 is
            // skipped.
            if (!nets_[i].settled)
                (this->*examine)(nets_[i]);
        }
        progress_.begin_stage("Complete");
    }

    void chk_net_status(NetStatus& status)
    {
        for (const NetPin pin : status.net->pins) {
            int group = PadGroups::none;
            if (const auto pad = locator_.locate(pin)) {
                status.pads.push_back({pad->position, pad->layer});
                group = groups_.find(status.pads.back());
            }
            (group == PadGroups::none ? status.unconnected : status.subnets[group]).push_back(pin);
        }
        // With all pins in one group the net is correct only if that group has no other pad.
        // Otherwise it stays open for the later passes, except that a net without pins is settled
        // at once.
        if (status.unconnected.empty() && status.only_group() != PadGroups::none)
            status.settled = holds_just(groups_.all()[status.only_group()], status.pads);
        else
            status.settled = status.net->pins.empty();
    }

    /// A net that is whole and yet not correct shares its group with something else.
    void chk_report_shorts(NetStatus& status)
    {
        if (!status.unconnected.empty() || status.only_group() == PadGroups::none)
            return;
        PadGroup& group = groups_.all()[status.only_group()];
        std::vector<const NetRecord*> shorted_nets;
        std::vector<std::vector<TracePad>> shorted_pads;
        for (NetStatus& other : nets_) {
            // The loop meets the current net as well, so that one is listed and settled with the
            // rest. A net split over several groups gives none here, doesn't match, and is left
            // for the third pass.
            if (other.only_group() != status.only_group())
                continue;
            other.settled = true;
            claim_pins(group, other);
            shorted_nets.push_back(other.net);
            shorted_pads.push_back(other.pads);
        }
        // The claims of all the nets above must be complete by now, or their own pads would be
        // listed as foreign ones.
        report_.add_short(shorted_nets, unclaimed_nodes(group));
        if (group.copper)
            flag_shorts(*group.copper, shorted_pads);
    }

    void flag_shorts(const TraceGroup& copper, std::span<const std::vector<TracePad>> nets)
    {
        progress_.status("Searching for short circuits");
        std::set<Point> listed;
        // The locator may give a point more than once; only its first appearance is reported. The
        // set has just grown when its size is tested, so size 1 marks the first point, which gets
        // the heading.
        for (const Point at : chk_locate_shorts(copper, nets, progress_))
            if (listed.insert(at).second)
                report_.add_short_point(at, flag_short(job_.flags, at), listed.size() == 1);
        // The search runs inside the second pass, so that pass's status is put back.
        progress_.status("Phase 2");
    }

    void chk_report_wiring_errors(NetStatus& status)
    {
        std::vector<std::vector<NetPin>> subnets;
        for (const auto& [group, pins] : status.subnets) {
            // The claims keep the pins of a faulty net from appearing again as strays in the last
            // pass.
            claim_pins(groups_.all()[group], status);
            subnets.push_back(pins);
        }
        report_.add_wiring_error(*status.net, subnets, status.unconnected);
    }

    void chk_report_stray_pins()
    {
        progress_.begin_stage("Phase 4");
        const std::span groups = groups_.all();
        // Groups of settled nets are passed over for two reasons: the pads of a correct net are
        // never claimed and would all look like strays, and the foreign pads of a shorted group
        // are already in the report.
        std::vector<bool> accounted_for(groups.size());
        for (const NetStatus& status : nets_)
            if (status.settled && status.only_group() != PadGroups::none)
                accounted_for[status.only_group()] = true;
        for (int i = 0; i < std::ssize(groups); ++i) {
            progress_.advance(i, static_cast<int>(groups.size()));
            if (accounted_for[i])
                continue;
            if (const std::vector<TraceNode> strays = unclaimed_nodes(groups[i]); !strays.empty())
                report_.add_stray_pins(strays);
        }
        progress_.begin_stage("Complete");
    }

    DesignJob& job_;
    CheckProgress& progress_;
    PinLocator locator_;
    BoardPins pins_;
    PadGroups groups_;
    ConnectivityReport report_;
    std::vector<NetStatus> nets_;
};

} // namespace

Result<std::string> chk_connectivity_check(CheckProgress& progress)
{
    if (!job().trace_data)
        return Failure{"There is no trace data.\n\nCannot check connectivity"};
    chk_delete_error_flags(ErrorFlagCode::short_circuit);
    progress.status("Checking");
    std::string report = ConnectivityChecker{job(), progress}.run();
    progress.status(report.empty() ? "Check complete - no errors found" : "Check complete - errors found");
    return report;
}

} // namespace tessel
