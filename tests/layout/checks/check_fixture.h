// What the tests of the artwork checks share.
#pragma once

#include "database/job.h"
#include "layout/checks/clearance_check.h"
#include "support/board_builder.h"

#include <gtest/gtest.h>

namespace tessel {

/// Two resistors, one above the other, with 60 thou pads at x = 1000 and 1400 and y = 1000 and 1500.
/// Net A is their left pins and net B their right pins. Nothing is routed.
inline BoardBuilder two_resistors()
{
    BoardBuilder board;
    board.part("R1", "AXIAL", {1000, 1000}).part("R2", "AXIAL", {1000, 1500});
    board.net("A", {"R1.1", "R2.1"}).net("B", {"R1.2", "R2.2"}).pads();
    return board;
}

/// The same with both nets routed straight up the top layer, 12 thou wide.
inline BoardBuilder two_routed_resistors()
{
    return two_resistors()
        .track(top_layer, {{1000, 1000}, {1000, 1500}})
        .track(top_layer, {{1400, 1000}, {1400, 1500}});
}

class RecordedProgress : public CheckProgress {
public:
    void status(std::string_view text) override { last_status = text; }
    bool stop_requested() override { return last_status == escape_at; }

    std::string last_status;
    std::string escape_at = "never";
};

/// Opens the board, runs the clearance check and gives its last status.
inline std::string trace(const BoardBuilder& board, int clearance = 10)
{
    board.open();
    RecordedProgress progress;
    const Result<> traced = chk_clearance_check(clearance, {}, progress);
    return traced ? progress.last_status : traced.reason();
}

inline std::vector<Point> flagged(ErrorFlagCode code)
{
    std::vector<Point> points;
    for (const ErrorFlag& flag : job().flags)
        if (flag.code == code)
            points.push_back(flag.position);
    return points;
}

} // namespace tessel
