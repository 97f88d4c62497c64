/*
 * Runs the angle check over straight, arc and silk screen segments and compares its flags and
 * status text.
 */
#include "layout/checks/angle_check.h"

#include "layout/checks/check_fixture.h"

#include <gmock/gmock.h>

namespace tessel {

using testing::ElementsAre;

TEST(AngleCheck, FlagsTheMiddleOfEachStraightSegmentAtAnOddAngle)
{
    BoardBuilder board;
    board.track(top_layer, {{100, 100}, {200, 100}, {200, 200}, {300, 100}, {310, 111}})
        .item(bottom_layer, make_arc_track(1, {{500, 500}, {600, 530}, {700, 550}}, {20, 0, 0}))
        .track(3, {{0, 0}, {10, 30}});
    board.parameters().planes[3] = plane_silk_screen;
    board.open();
    job().flags = {{{5, 5}, ErrorFlagCode::gap}};

    EXPECT_EQ(chk_angle_check(AllowedAngles::right_angles), "3 errors flagged");
    // The segment from {300, 100} to {310, 111} has its middle at y = 105.5, cut to 105. The arc
    // and the silk screen line get no flag.
    EXPECT_THAT(flagged(ErrorFlagCode::angle),
                ElementsAre(Point{250, 150}, Point{305, 105}, Point{650, 540}));
    EXPECT_EQ(chk_angle_check(AllowedAngles::right_angles_and_45), "2 errors flagged");
    // The two new angle flags replace the three of the first run, and the gap flag is kept.
    EXPECT_EQ(job().flags.size(), 3U);

    job().flags.assign(max_error_flags - 1, {});
    EXPECT_EQ(chk_angle_check(AllowedAngles::right_angles), "1 error flagged (FLAG BUFFER FULL)");
}

} // namespace tessel
