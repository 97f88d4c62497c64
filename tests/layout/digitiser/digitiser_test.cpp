/*
 * Turns parts and nets into artwork: pads for placed parts, tracks or connections between the pins
 * of a net, and reliefs or antipads on the power planes. Most cases take a Design from the
 * builder, set the digitiser options, call one step and compare layers or routes; the step changes
 * the Design it is given. Manual routing draws tracks on the layers, while automatic routing adds
 * entries to the route list. Completing the remaining nets also needs the groups of a trace, taken
 * from the job or built by hand.
 */
#include "layout/checks/check_fixture.h"
#include "layout/digitiser/part_pads.h"
#include "layout/digitiser/planes.h"
#include "layout/digitiser/tracks.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int signal_width = 4;
constexpr int power_width = 11;

Design set_up(const BoardBuilder& board, DigitiserRouting routing,
              DigitiserTracks tracks = DigitiserTracks::signal_and_power)
{
    Design design = board.design();
    // The assignment replaces the whole group of options, so any option not named here returns to
    // its default. A test that wants another one, such as the power bias, has to set it after this
    // call.
    design.parameters.digitiser = {.tracks = tracks, .routing = routing};
    dig_correct_settings(design.parameters);
    return design;
}

TEST(Digitiser, LaysEachPlacedPadOnceOnItsSideOfTheBoard)
{
    Design design = BoardBuilder{}
                        .part("IC1", "DIL8", {1000, 1000})
                        .part("R1", "SMD2", {2000, 2000}, 5)
                        .part("R2", "AXIAL")
                        .part("R3", "NOSUCH", {3000, 3000})
                        .design();
    Progress progress;
    dig_partpads(design, progress);
    // The second run must add nothing, or the counts below would double.
    dig_partpads(design, progress);

    ASSERT_EQ(design.layers[drilled_layer].size(), 2U);
    EXPECT_EQ(design.layers[drilled_layer][0].kind, ItemKind::square_pad);
    // The square pin 1 is an item of its own, and the other seven pins of the DIL8 share one item
    // of seven points.
    EXPECT_EQ(design.layers[drilled_layer][1].point_count(), 7);
    EXPECT_THAT(design.layers[top_layer], IsEmpty());
    const ItemHeader pins{ItemKind::square_finger_vertical, 1, 0, true, true, true};
    // Rotation 5 flips R1 to the bottom and turns its horizontal fingers upright, with the second
    // pin 200 above the first. R2 has no position and R3 no known outline, so neither adds a pad.
    EXPECT_THAT(design.layers[bottom_layer], ElementsAre(Item{pins, {{2000, 2000}, {2000, 2200}}}));
}

TEST(Digitiser, ATrackGoesOnItsSurfacePadsLayerOrElseByItsDirection)
{
    BoardBuilder board;
    board.outline({"GAP", {{unused_pad_layer}}}).part("J1", "GAP", {900, 900}).part("R9", "AXIAL");
    board.part("R1", "AXIAL", {1000, 1000})
        .part("R2", "AXIAL", {1400, 1400})
        .part("C1", "SMD2", {3000, 1400}, 4);
    board.net("A", {"R1.1", "R1.2", "R2.1", "J1.1", "R9.1", "R1.7"})
        .net("B", {"R2.2", "C1.1"})
        .net("C", {"C1.2"});
    Design design = set_up(board, DigitiserRouting::manual);
    Progress progress;
    dig_tracks(design, progress);

    ArtworkLayers expected;
    // Between drilled pads a horizontal track goes on top and a vertical one on the bottom. The
    // track to C1.1 is horizontal too, but C1 is flipped and its surface pad forces the bottom
    // layer.
    expected[top_layer] = {make_track(signal_width, {{1000, 1000}, {1400, 1000}}, 1)};
    expected[bottom_layer] = {make_track(signal_width, {{1400, 1000}, {1400, 1400}}, 1),
                              make_track(signal_width, {{1800, 1400}, {3000, 1400}}, 2)};
    EXPECT_EQ(design.layers, expected);
}

TEST(Digitiser, TheTypeOrTheNameChoosesTheNetsAndAPlaneNetIsNeverRouted)
{
    BoardBuilder board;
    board.part("IC1", "DIL8", {1000, 1000}).net("CLK", {"IC1.1", "IC1.2"});
    board.power_net("VCC", {"IC1.3", "IC1.4"}).power_net("GND", {"IC1.5", "IC1.6"}, 5);
    const RouteEntry clock{{{1000, 1000}, 0, {ItemKind::square_pad, 1}},
                           {{1100, 1000}, 0, {ItemKind::round_pad, 1}},
                           signal_width,
                           false,
                           1};
    const RouteEntry supply{{{1200, 1000}, 0, {ItemKind::round_pad, 1}},
                            {{1300, 1000}, 0, {ItemKind::round_pad, 1}},
                            power_width,
                            true,
                            2};
    const struct {
        DigitiserTracks type;
        RouteList routes;
        // Power nets are chosen by numbers from 248 up, apart from their net codes: VCC is choice
        // 248 but its route carries net code 2. GND, on plane 5, is offered as 249 although it is
        // never routed.
        std::vector<int> choices;
    } cases[] = {{DigitiserTracks::signal, {clock}, {1}},
                 {DigitiserTracks::power, {supply}, {248, 249}},
                 {DigitiserTracks::signal_and_power, {clock, supply}, {1, 248, 249}}};
    for (const auto& c : cases) {
        Design design = set_up(board, DigitiserRouting::automatic, c.type);
        Progress progress;
        dig_tracks(design, progress);
        EXPECT_EQ(design.routes, c.routes);
        EXPECT_EQ(dig_net_choices(design), c.choices);

        // Choosing a net by number ignores the type setting, so VCC is routed even when only
        // signals are selected, and 249 adds nothing.
        design.routes.clear();
        dig_named_tracks(design, 248);
        dig_named_tracks(design, 249);
        EXPECT_THAT(design.routes, ElementsAre(supply));
    }
}

TEST(Digitiser, TheBiasRunsPowerAlongRows)
{
    BoardBuilder board;
    board.part("IC1", "DIL8", {1000, 1000}, 1).part("IC2", "DIL8", {2000, 1000}, 1);
    board.power_net("VCC", {"IC1.1", "IC1.8", "IC2.1", "IC2.8", "IC1.4", "IC1.5", "IC2.4", "IC2.5"});
    const auto vertical_tracks = [&](PowerTrackBias bias) {
        Design design = set_up(board, DigitiserRouting::manual);
        design.parameters.digitiser.power_bias = bias;
        Progress progress;
        dig_tracks(design, progress);
        // All pins are drilled, so direction alone decides the layer and the bottom holds just the
        // vertical tracks.
        return design.layers[bottom_layer].size();
    };
    // Turned once, the parts have pins 1 and 8 in one row and pins 4 and 5 in another. Joining two
    // rows takes at least one vertical track, so 1 is the lowest possible count.
    EXPECT_EQ(vertical_tracks(PowerTrackBias::horizontal), 1U);
    EXPECT_GT(vertical_tracks(PowerTrackBias::unbiased), 1U);
}

TEST(Digitiser, RemainingNetsAddsOnlyWhatTheTraceFoundMissing)
{
    const BoardBuilder board = two_resistors().track(top_layer, {{1000, 1000}, {1000, 1500}});
    Design design = set_up(board, DigitiserRouting::automatic);
    Progress progress;
    EXPECT_FALSE(dig_remaining_tracks(design, {}, progress));
    trace(two_resistors());
    // A trace of a board without tracks holds no group that joins two pins, and it is refused just
    // like a missing trace.
    EXPECT_FALSE(dig_remaining_tracks(design, job().trace_data, progress));
    trace(board);
    ASSERT_TRUE(dig_remaining_tracks(design, job().trace_data, progress));
    ASSERT_EQ(design.routes.size(), 1U);
    // Net A is already joined by the track, so the single route added belongs to net B, which has
    // net code 2.
    EXPECT_EQ(design.routes[0].net_code, 2);
}

TEST(Digitiser, RemainingNetsAsksOnlyTheFirstGroupThatHoldsAConnectionsFirstPin)
{
    // Net A runs from R1.1 at (1000, 1000) to R2.1 at (1000, 1500); net B is not traced at all.
    const auto group = [](std::initializer_list<Point> pads) {
        TraceGroup traced;
        for (const Point at : pads)
            traced.features.push_back({true, {at, drilled_layer}});
        return traced;
    };
    const TraceGroup lone_pin = group({{1000, 1000}});
    const TraceGroup second_pin_elsewhere = group({{1000, 1500}, {3000, 3000}});
    const TraceGroup both_pins = group({{1000, 1000}, {1000, 1500}});
    const TraceGroup first_pin_elsewhere = group({{1000, 1000}, {3000, 3000}});
    const struct {
        const char* what;
        TraceData trace;
        size_t routes;
    } cases[] = {
        {"joined", {{both_pins}}, 1},
        {"the second pin's first group is another", {{second_pin_elsewhere, both_pins}}, 1},
        {"a group of one pin is no group", {{lone_pin, both_pins}}, 1},
        {"the first pin's first group is another", {{first_pin_elsewhere, both_pins}}, 2},
    };
    for (const auto& c : cases) {
        Design design = set_up(two_resistors(), DigitiserRouting::automatic);
        Progress progress;
        ASSERT_TRUE(dig_remaining_tracks(design, c.trace, progress)) << c.what;
        EXPECT_EQ(design.routes.size(), c.routes) << c.what;
    }
}

TEST(Digitiser, APlaneRelievesItsOwnPinsAndViasAndClearsAllOthers)
{
    BoardBuilder board;
    board.part("R1", "AXIAL", {1000, 1000}).power_net("GND", {"R1.2"}, 5).power_net("VCC", {}, 7).pads();
    Design design = board.via({2000, 1000}, 1).via({2100, 1000}).track(5, {{0, 0}, {9, 9}}).design();
    // Drops VCC from the nets while the settings still give it plane 7. That plane must still be
    // made, and as no pin or via belongs to it, everything there gets an antipad.
    design.nets.pop_back();
    ASSERT_THAT(dig_plane_layers(design.parameters), ElementsAre(5, 7));
    Progress progress;
    dig_power_planes(design, dig_plane_layers(design.parameters), progress);

    const auto pad = [](ItemKind kind, int size_index, int x) {
        return Item{{kind, size_index, 0, false, true}, {{x, 1000}}};
    };
    using enum ItemKind;
    // The track that was on layer 5 is gone because the plane is made anew. Pin R1.2 and the via
    // of net 1 belong to GND and get reliefs; pads of size 1 come from pins and those of size 0
    // from vias.
    EXPECT_THAT(design.layers[5], ElementsAre(pad(heat_relief, 1, 1400), pad(antipad, 1, 1000),
                                              pad(heat_relief, 0, 2000), pad(antipad, 0, 2100)));
    EXPECT_THAT(design.layers[7], ElementsAre(pad(antipad, 1, 1000), pad(antipad, 1, 1400),
                                              pad(antipad, 0, 2000), pad(antipad, 0, 2100)));
}

} // namespace
} // namespace tessel
