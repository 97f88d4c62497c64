/*
 * Checks the text for drilling and routing machines in both formats. drill_emit groups holes by
 * diameter into tools. The rout tests go through rout(), which first joins the profile's cuts into
 * one polygon and then emits it. Either stage can refuse, and rout() then returns the reason in
 * place of the data, so one comparison covers both.
 */
#include "outputs/drill/drill_data.h"

#include "outputs/drill/rout_data.h"
#include "platform/text.h"
#include "support/board_builder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(DrillData, SizesWithOneDiameterShareAToolInBothFormats)
{
    Design design = BoardBuilder{}
                        .item(0, make_pad(ItemKind::square_pad, 3, {1234, 567}))
                        .via({10, 20})
                        .item(0, make_pad(ItemKind::round_finger_vertical, 1, {30, 40}))
                        .item(1, make_pad(ItemKind::round_pad, 1, {50, 60}))
                        .track(0, {{0, 0}, {9, 9}})
                        .design();
    // Coordinates are in tenths of a thou: 1234 gives 012340. The layer 0 pads of sizes 3 and 1
    // both have a drill of 0.032 and so share T2; the pad on layer 1 and the track give no hole.
    EXPECT_EQ(*drill_emit(design),
              with_crlf("%\nT01\nX000100Y000200\nT02\nX012340Y005670\nX000300Y000400\nM30\n"));
    EXPECT_THAT(drill_write_tool_info(design, "demo"),
                EndsWith("Holes\r\n  T1        0.020          1\r\n  T2        0.032          2\r\n"));
    EXPECT_EQ(drill_extent(design), (Box{{10, 20}, {1234, 567}}));

    design.parameters.drill_format = DrillFormat::sieb_meyer;
    design.parameters.drill_metric = true;
    // These are hundredths of a millimetre, cut and not rounded: 20 thou is 50.8 and gives 00050.
    // The tool stands only at the first hole that uses it.
    EXPECT_EQ(*drill_emit(design), with_crlf("%%\nX00025Y00050T1\nX03134Y01440T2\nX00076Y00101\n"));

    // Only size 3 is reported, since no pad here has size 5.
    design.parameters.sizes[3].drill = design.parameters.sizes[5].drill = 0;
    EXPECT_THAT(drill_emit(design).reason(), EndsWith("pads sizes :-\n\n 3\n"));
}

std::string rout(const ItemList& profile, DrillFormat format = DrillFormat::excellon)
{
    const auto polygon = rout_collect_polygon(profile);
    if (!polygon)
        return polygon.reason();
    const auto data = rout_emit(*polygon, {.drill_format = format});
    return data ? *data : data.reason();
}

Item cut(std::vector<Point> points)
{
    // This track index is what marks an item as a router cut; other items in the profile are
    // passed over.
    return make_track(profile_rout_index, std::move(points));
}

TEST(RoutData, TheCutRunsAnticlockwiseHoweverItWasDrawn)
{
    const ItemList clockwise{make_track(0, {{5, 5}, {6, 6}}), cut({{0, 0}, {0, 100}}),
                             cut({{0, 100}, {200, 0}, {0, 0}})};
    EXPECT_EQ(rout(clockwise),
              with_crlf("%\nT01\nG00X000000Y000000\nF012\nG42\nM15\n"
                        "G01X002000Y000000\nG01X000000Y001000\nG01X000000Y000000\nM16\nM30\n"));
    EXPECT_EQ(rout({cut({{0, 0}, {200, 0}, {0, 100}, {0, 0}})}, DrillFormat::sieb_meyer),
              with_crlf("%%\nX000000Y000000T1T0\nX002000Y000000T1G1G42F10\n"
                        "X000000Y001000G1\nX000000Y000000G1\nX000000Y000000T0\n"));
    // Back at its start the path is closed, but the rest of that item is still cut; reversed, it
    // starts where the run-on ends.
    EXPECT_EQ(rout({cut({{0, 0}, {0, 100}, {200, 0}, {0, 0}, {50, 50}}), cut({{50, 50}, {90, 90}})}),
              "More than one router polygon found.");
    EXPECT_EQ(rout({cut({{0, 0}, {0, 100}, {200, 0}, {0, 0}, {50, 50}})}),
              with_crlf("%\nT01\nG00X000500Y000500\nF012\nG42\nM15\nG01X000000Y000000\n"
                        "G01X002000Y000000\nG01X000000Y001000\nG01X000000Y000000\nM16\nM30\n"));
    // A circle is cut from its leftmost point, at 2000 - 1000 = 1000 across.
    EXPECT_THAT(rout({make_circle(profile_rout_index, {2000, 2000}, 1000)}),
                HasSubstr("G00X010000Y020000\r\nF012\r\nG42\r\nM15\r\nG01X0100"));
}

TEST(RoutData, AnythingButOneSimpleLoopIsRefused)
{
    const Item triangle = cut({{0, 0}, {200, 0}, {0, 100}, {0, 0}});
    // The second path ends 1 thou from its start and still counts as open; the last one crosses
    // itself at (50, 50).
    const std::pair<ItemList, const char*> cases[] = {
        {{make_circle(0, {500, 500}, 100)}, "No router data defined in profile"},
        {{cut({{0, 0}, {200, 0}, {0, 100}, {0, 1}})}, "Router data does not form a closed polygon."},
        {{triangle, triangle}, "More than one router polygon found."},
        {{cut({{0, 0}, {100, 100}, {100, 0}, {0, 100}, {0, 0}})}, "Illegal router profile"},
    };
    for (const auto& [profile, message] : cases)
        EXPECT_EQ(rout(profile), message);
}

} // namespace
} // namespace tessel
