/*
 * Checks the swapping of gates and pins between parts, and the record kept of each swap. The
 * fixture prepares a fresh state for every test; SwapData combines it with the device definitions
 * to list the gates, and lay_swap_gates and lay_swap_pins then rewrite the nets in that state.
 * Comparing lay_nets_to_refs with the nets of the untouched design shows whether the wiring is
 * back where it began.
 */
#include "layout/placement/preparation.h"
#include "layout/placement/swaps.h"
#include "support/gate_board.h"

#include <gmock/gmock.h>

namespace tessel::placement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

struct Swaps : testing::Test {
    Design design = gate_board();
    // Must stay below design, because members are initialised in the order they are declared.
    PlacementState state = *lay_prepare(design);

    std::vector<Gate> gates() { return *SwapData{state, design.devices}.gates_like(0); }
};

TEST_F(Swaps, GatesExchangeTheirNetsAndASecondSwapUndoesTheFirst)
{
    state.show_power = true;
    const std::vector<Gate> all = gates();
    ASSERT_THAT(all, SizeIs(4));
    ASSERT_TRUE(lay_swap_gates(state, all[3], all[0]));
    EXPECT_THAT(state.nets[0].pins, ElementsAre(PartPin{2, 1}, PartPin{1, 4}));
    EXPECT_THAT(state.nets[1].pins, ElementsAre(PartPin{2, 2}, PartPin{1, 6}, PartPin{0, 2}));
    EXPECT_THAT(state.power[0].pins, UnorderedElementsAre(PartPin{0, 8}, PartPin{1, 8}, PartPin{0, 1}));
    EXPECT_FALSE(state.show_power);
    // The record names the lower part first although the gates were passed the other way round.
    // That lets the reverse swap below find it and cancel it.
    EXPECT_THAT(state.swaps, ElementsAre(SwapRecord{SwapKind::gate, 0, 1, 1, 4}));

    ASSERT_TRUE(lay_swap_gates(state, all[0], all[3]));
    EXPECT_EQ(lay_nets_to_refs(state), design.nets);
    EXPECT_THAT(state.swaps, IsEmpty());
}

TEST_F(Swaps, PinsAreRecordedInOrderUnlessBothAreUnconnected)
{
    ASSERT_TRUE(lay_swap_pins(state, 0, 2, 1));
    // Neither pin 4 nor pin 5 is on a net, so the swap succeeds without leaving a record.
    ASSERT_TRUE(lay_swap_pins(state, 0, 4, 5));
    EXPECT_THAT(state.nets[0].pins, ElementsAre(PartPin{2, 1}, PartPin{0, 2}));
    EXPECT_THAT(state.swaps, ElementsAre(SwapRecord{SwapKind::pin, 0, 0, 1, 2}));
}

TEST_F(Swaps, AFullListLeavesTheWiringAlone)
{
    state.swaps.resize(max_swap_records);
    EXPECT_EQ(lay_swap_pins(state, 0, 1, 2).reason(), "Too much data to store! - Exit and re-enter");
    EXPECT_FALSE(lay_swap_gates(state, gates()[0], gates()[1]));
    EXPECT_EQ(lay_nets_to_refs(state), design.nets);
}

TEST_F(Swaps, OnlyPartsOfOneValueAndWithSoundDevicesShareGates)
{
    // The text after the comma is part of the value, so part 1 no longer matches and only part 0's
    // two gates remain.
    state.parts[1].type = "NAND,FAST";
    EXPECT_THAT(gates(), SizeIs(2));

    const auto refusal = [&] { return SwapData{state, design.devices}.lay_build_gate_table(0).reason(); };
    for (const int pin : {0, 9}) {
        design.devices[0].pin_table[4] = pin;
        EXPECT_EQ(refusal(), "NAND: Unassigned pins found in device definition");
    }
    design.devices[0].symbol_swapping = false;
    EXPECT_EQ(refusal(), "NAND: No data or swapping not enabled");
}

TEST_F(Swaps, OnlyLikePinsOfOneGateCanBePicked)
{
    // Makes the third terminal of the gate unlike the first two. With no partner left to swap
    // with, the pin at {2200, 2000} cannot be picked.
    design.devices[0].terminals[2].type = 2;
    const std::vector<Gate> own = *SwapData{state, design.devices}.lay_build_gate_table(0);
    const auto pick = [&](Point at) { return lay_pick_swap_pin(own, at); };
    EXPECT_TRUE(pick({2010, 2000})->swaps_with(*pick({2100, 2000})));
    EXPECT_FALSE(pick({2000, 2000})->swaps_with(*pick({2300, 2000})));
    EXPECT_FALSE(pick({2200, 2000}));

    const std::vector<SwapGroup> groups = lay_swap_groups(own);
    ASSERT_THAT(groups, SizeIs(2));
    // The hub's x is midway between the two like pins at 2000 and 2100.
    EXPECT_EQ(groups[0].hub, (Point{2050, 1820}));
    EXPECT_EQ(groups[1].hub, (Point{2100, 2150}));
}

} // namespace
} // namespace tessel::placement
