/*
 * Checks how anf_reconstruct derives net codes for a whole design from its parts, wiring and
 * copper. The tests build a board, run it through reconstructed(), and compare the codes left on
 * layers, nets and routes, mostly by way of codes_of(). The last test calls the function directly
 * because it wants the failure reason, not a finished design.
 */
#include "layout/netcodes/reconstruct.h"

#include "layout/checks/check_fixture.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Design reconstructed(Design design)
{
    CheckProgress progress;
    const auto end = anf_reconstruct(design, progress);
    EXPECT_TRUE(end && *end == ReconstructEnd::complete);
    return design;
}

template <typename List>
std::vector<int> codes_of(const List& list)
{
    std::vector<int> codes;
    for (const auto& entry : list)
        codes.push_back(entry.net_code);
    return codes;
}

TEST(NetcodeReconstruction, CopperTakesTheCodeThatItsPinsAgreeOn)
{
    BoardBuilder board = two_routed_resistors().track(top_layer, {{3000, 3000}, {3100, 3000}}, 9);
    // One item with two points on different nets: the point at x 1400 is expected to end with code
    // 2 and the one at x 1000 with code 1, whatever the old code 9 said.
    Item vias = make_via({1400, 1200}, 9);
    vias.append_point({1000, 1200});
    const Design design = reconstructed(board.item(drilled_layer, vias).design());
    EXPECT_THAT(codes_of(design.layers[top_layer]), ElementsAre(1, 2, 0));
    EXPECT_THAT(codes_of(design.layers[drilled_layer]), ElementsAre(0, 0, 0, 0, 2, 1));
    EXPECT_FALSE(design.layers[top_layer][0].fixed);
    EXPECT_TRUE(design.layers[top_layer][2].fixed);

    // This track ties pins of both nets together. Copper whose pins disagree gets code 0, so all
    // three top tracks lose their codes.
    board.track(bottom_layer, {{1000, 1000}, {1400, 1000}}, 1);
    EXPECT_THAT(codes_of(reconstructed(board.design()).layers[top_layer]), ElementsAre(0, 0, 0));
}

TEST(NetcodeReconstruction, PinsArePartedFromFreePadsAndStayHiddenFromTheRouter)
{
    Design design = two_routed_resistors().design();
    design.layers[drilled_layer][0].append_point({1000, 1200});
    design.layers[drilled_layer][0].not_routed = true;
    const ItemList pads = reconstructed(design).layers[drilled_layer];
    EXPECT_EQ(pads[0], make_pad(ItemKind::round_pad, 1, {1000, 1200}, 1));
    EXPECT_THAT(pads[1].points, ElementsAre(Point{1000, 1000}));
    EXPECT_EQ(pads[1].net_code, 0);
    EXPECT_TRUE(pads[1].not_routed);
}

TEST(NetcodeReconstruction, NetsOfOneNameShareACodeAndTheRouteListFollows)
{
    Design design = two_resistors().design();
    design.nets[0].net_code = 40;
    design.nets[1].net_code = 30;
    design.nets.insert(design.nets.end(),
                       {{design.nets[0].name_index, 20}, {unnamed_net, 10}, {unnamed_net, 5}});
    // The first route ends on a pin of net 2, which outweighs its old code 40. The second follows
    // its net from 10 to 4, and 77 belongs to no net, so it becomes 0.
    design.routes = {
        {.a = {{500, 500}}, .b = {{1400, 1500}}, .net_code = 40}, {.net_code = 10}, {.net_code = 77}};
    design = reconstructed(design);
    EXPECT_THAT(codes_of(design.nets), ElementsAre(1, 2, 1, 4, 5));
    EXPECT_THAT(codes_of(design.routes), ElementsAre(2, 4, 0));
}

TEST(NetcodeReconstruction, SaysWhatIsMissing)
{
    const std::pair<BoardBuilder, const char*> cases[] = {
        {BoardBuilder{}.part("R1", "AXIAL"), "No parts or wiring list data"},
        {two_resistors().part("R3", "NOSUCH"), "Missing outlines"},
        {BoardBuilder{}.part("R1", "AXIAL").net("A", {"R1.1"}), "No artwork data"}};
    for (const auto& [board, reason] : cases) {
        Design design = board.design();
        CheckProgress progress;
        EXPECT_THAT(anf_reconstruct(design, progress).reason(), HasSubstr(reason));
    }
}

} // namespace
} // namespace tessel
