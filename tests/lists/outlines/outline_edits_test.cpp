/*
 * Checks that picking and grid snapping pass over unused pads, which keep their place in the
 * middle of the list so that later indexes hold.
 */
#include "lists/outlines/outline_edits.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(OutlineEdits, PicksAndSnapsToTheNearestPadInUse)
{
    const OutlinePad unused{.layer = unused_pad_layer, .offset = {500, 0}};
    OutlineRecord outline{.pads = {{.offset = {60, 0}}, unused, {.offset = {160, 0}}, unused, unused}};
    ol_drop_unused_tail(outline);
    EXPECT_EQ(outline.pad_count(), 3);

    // With pads at 60 and 160, the tie at 110 goes to the lower index and 111 to pad 2.
    EXPECT_EQ(ol_pick_pad(outline, {110, 0}), 0);
    EXPECT_EQ(ol_pick_pad(outline, {111, 0}), 2);
    EXPECT_EQ(ol_pick_pad(outline, {210, 50}), std::nullopt);
    EXPECT_EQ(ol_pick_pad(outline, {500, 0}), std::nullopt);

    EXPECT_EQ(ol_snap_grid_origin(outline, {30, 0}), Point{});
    EXPECT_EQ(ol_snap_grid_origin(outline, {31, 0}), (Point{60, 0}));
    EXPECT_EQ(ol_snap_grid_origin(outline, {0, 300}), (Point{0, 300}));
}

} // namespace
} // namespace tessel
