// Power planes: pins taken down to them, and the marks that join holes to them or keep holes clear.
#include "layout/digitiser/planes.h"
#include "routing/ripup/router_fixture.h"

namespace tessel::ripup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Compares positions exactly and keeps repeats in layer order, so a match against a single kind
// also proves that no second mark lies on the same spot.
std::vector<ItemKind> marks_at(const Design& design, int layer, Point at)
{
    std::vector<ItemKind> kinds;
    for (const Item& item : design.layers[layer])
        if (item.position() == at)
            kinds.push_back(item.kind);
    return kinds;
}

TEST(RipupPlanes, AFourLayerBoardChecksCleanHoweverOftenItIsRouted)
{
    Design design = tangled_chips(3, first_inner_layer).part("C1", "SMD2", {1150, 950}, 1).design();
    // The 24 shuffled chip pins make eight nets of three, at indices 0 to 7, so 8 is GND and 9 is
    // VCC. Each gets one pad of the surface-mounted part, which has no hole of its own to reach a
    // plane.
    design.nets[8].pins.push_back({design.parts.back().ref, 1});
    design.nets[9].pins.push_back({design.parts.back().ref, 2});
    Progress unseen;
    dig_partpads(design, unseen);
    // The planes are digitised before the first run, so even that run has to cope with marks that
    // are already there.
    dig_power_planes(design, dig_plane_layers(design.parameters), unseen);

    // The second run starts from the first one's output, where marks added twice would show in the
    // counts below.
    for (int run = 0; run < 2; ++run) {
        design = routed(design);
        EXPECT_THAT(design.routes, IsEmpty());
        EXPECT_EQ(faults_of(design), "");
        // Four chips of eight drilled pins give 32 marks, and each via adds one more on both
        // planes.
        for (const int plane : {3, 4})
            EXPECT_THAT(design.layers[plane], SizeIs(32 + via_count(design)));
    }
}

TEST(RipupPlanes, EveryHoleIsMarkedOnEveryPlane)
{
    BoardBuilder board = two_pins({1000, 1000}, {1500, 1000}).part("J3", "PIN", {1000, 1500});
    board.power_net("GND", {"J3.1"}, 3);
    // Layer 4 gets the same plane as layer 3, so GND must be joined on both. Layer 5 gets another
    // one, where no hole of this board belongs.
    board.parameters().planes[4] = board.parameters().planes[3];
    board.parameters().planes[5] = first_power_name_index + 5;
    board.item(drilled_layer, fixed(make_via({2000, 1500}, 2)))
        .item(drilled_layer, fixed(make_via({2200, 1500}, 1)));
    // No hole lies at this spot, so the old antipad has to go.
    board.item(3, make_pad(ItemKind::antipad, 0, {700, 700}, 2));

    const Design design = routed(board.design());
    for (const int layer : {3, 4, 5}) {
        const ItemKind own = layer == 5 ? ItemKind::antipad : ItemKind::heat_relief;
        EXPECT_THAT(marks_at(design, layer, {1000, 1500}), ElementsAre(own));
        EXPECT_THAT(marks_at(design, layer, {2000, 1500}), ElementsAre(own));
        EXPECT_THAT(marks_at(design, layer, {2200, 1500}), ElementsAre(ItemKind::antipad));
        // Three pins and two vias make five marks. A sixth would be the stale antipad or a double.
        EXPECT_THAT(design.layers[layer], SizeIs(5));
    }
}

TEST(RipupPlanes, AnAreaViaWithANetCodeStaysAndStillJoinsItsTrackToThePlane)
{
    BoardBuilder board = empty_board().part("J1", "PIN", {1000, 1000}).part("C1", "SMD2", {1500, 1500});
    board.power_net("GND", {"J1.1", "C1.1"}, 3);
    Item via = make_via({1300, 1500}, 1);
    // The via isn't fixed. Its area flag is part of the comparison below, so a plain via put in
    // its place would not pass.
    via.area = true;
    // The only copper between C1.1 and the plane. It has to come back unchanged, with no second
    // via beside it.
    const Item stub = make_track(board.parameters().power_size_index, {{1500, 1500}, {1300, 1500}}, 1);
    board.item(drilled_layer, via).item(top_layer, stub);

    const Design design = routed(board.design());
    EXPECT_THAT(marks_at(design, 3, via.position()), ElementsAre(ItemKind::heat_relief));
    EXPECT_THAT(design.layers[drilled_layer], testing::Contains(via));
    EXPECT_EQ(via_count(design), 1);
    EXPECT_THAT(tracks_of(design), ElementsAre(stub));
    EXPECT_THAT(design.routes, IsEmpty());
}

TEST(RipupPlanes, OptimiseLeavesARouteAloneWhoseViaTakesItsPinsDownToThePlane)
{
    BoardBuilder board = empty_board().part("J1", "PIN", {1000, 1000}).part("C1", "SMD2", {1500, 1500});
    board.power_net("GND", {"J1.1", "C1.1", "C1.2"}, 3);
    const int width = board.parameters().power_size_index;
    board.item(top_layer, make_track(width, {{1500, 1500}, {1500, 1300}, {1600, 1300}}, 1))
        .item(drilled_layer, make_via({1600, 1300}, 1))
        .item(top_layer, make_track(width, {{1600, 1300}, {1700, 1300}, {1700, 1500}}, 1));
    // With the other steps off, nothing could lay a new via if the optimiser gave this one up.
    enable_only(board.parameters().router, {RouterStep::final_optimise});

    // A straight track between the two pads would be cheaper, and would leave both off the plane.
    const Design design = routed(board.design());
    // Each of the two tracks is 300 long and the pads are 200 apart, so 600 units of track survive
    // against a direct 200.
    EXPECT_EQ(via_count(design), 1);
    EXPECT_THAT(tracks_of(design), SizeIs(2));
    EXPECT_EQ(faults_of(design), "");
}

TEST(RipupPlanes, APinWithNoRoomForItsViaStaysInTheRouteList)
{
    BoardBuilder board = empty_board().part("J1", "PIN", {1000, 1000}).part("C1", "SMD2", {1500, 1500});
    // J2 is on no net and sits 100 from C1.1, at the place that matches the one where C1.2 gets
    // its via, (1700, 1600).
    board.power_net("GND", {"J1.1", "C1.1", "C1.2"}, 3).part("J2", "PIN", {1500, 1600});
    const Design design = routed(board.design());
    EXPECT_THAT(marks_at(design, 3, {1700, 1600}), ElementsAre(ItemKind::heat_relief));
    // Asserted rather than expected, because the next line indexes the list.
    ASSERT_THAT(design.routes, SizeIs(1));
    EXPECT_EQ(design.routes[0].a.position, (Point{1500, 1500}));
}

} // namespace
} // namespace tessel::ripup
