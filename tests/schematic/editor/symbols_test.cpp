/*
 * Checks placed symbols: that moving, flipping and rotating carry the attached wire ends along,
 * that a change which would put a terminal on a junction or another terminal is refused, and how
 * far picking and snapping reach. The tests place the sample resistor, whose pins lie 200 to
 * either side of its centre, and read the result from the schematic.
 */
#include "schematic/editor/symbols.h"
#include "support/circuit_fixtures.h"

#include <gmock/gmock.h>

namespace tessel::circuit_editor {
namespace {

using Lines = std::vector<std::vector<Point>>;

TEST(Symbols, WireEndsStayOnTheirOwnTerminals)
{
    Schematic schematic = sample_schematic();
    CircuitSymbol& resistor = place_symbol(schematic, sample_resistor_index, {1000, 1000});
    // Wires 0 and 1 end on pins 1 and 2. Wire 2 only passes through pin 1 with a middle vertex, so
    // it must stay put.
    schematic.wires() = {make_track(0, {{800, 1000}, {0, 1000}}),
                         make_track(0, {{2000, 0}, {2000, 1000}, {1200, 1000}}),
                         make_track(0, {{800, 0}, {800, 1000}, {800, 2000}})};

    // Pin 1 lands where pin 2 was, and must not be carried on from there.
    ASSERT_TRUE(move_symbol(schematic, resistor, {1400, 1000}));
    // The flip swaps the pins, to 1600 and 1200, and the turn then sets them at 1400,800 and
    // 1400,1200.
    ASSERT_TRUE(flip_symbol(schematic, resistor));
    ASSERT_TRUE(rotate_symbol(schematic, resistor));
    EXPECT_EQ(resistor.orientation, 5);
    EXPECT_EQ(points_of(schematic.wires()), (Lines{{{1400, 800}, {0, 1000}},
                                                   {{2000, 0}, {2000, 1000}, {1400, 1200}},
                                                   {{800, 0}, {800, 1000}, {800, 2000}}}));
    // With the turn above these make four, so only the mirroring is left in the orientation.
    for (int turn = 0; turn < 3; ++turn)
        rotate_symbol(schematic, resistor);
    EXPECT_EQ(resistor.orientation, orientation_mirror_bit);
}

TEST(Symbols, TerminalsMayNotLandOnJunctionsOrOnAnyOtherSymbolOfThePage)
{
    Schematic schematic = sample_schematic();
    place_symbol(schematic, sample_resistor_index, {1000, 1000});
    place_symbol(schematic, sample_resistor_index, {1800, 1000});
    place_symbol(schematic, sample_resistor_index, {1000, 3000}).page = 2;
    schematic.circuit.junctions = {{{1000, 1200}, 1}};
    const Circuit before = schematic.circuit;

    CircuitSymbol& first = schematic.circuit.symbols[0];
    // Pin 2 would land on 1600,1000, pin 1 of the second resistor.
    EXPECT_FALSE(move_symbol(schematic, first, {1400, 1000}));
    // Turned upright, the symbol would have a pin at 1000,1200, on the junction.
    EXPECT_FALSE(rotate_symbol(schematic, first));
    EXPECT_EQ(schematic.circuit, before);
    // The resistor already standing there is on page 2 and does not block page 1.
    EXPECT_TRUE(move_symbol(schematic, first, {1000, 3000}));
}

TEST(Symbols, PicksAndSnapsHaveTheirReach)
{
    Schematic schematic = sample_schematic();
    const CircuitSymbol& symbol = place_symbol(schematic, sample_resistor_index, {1000, 1000});
    EXPECT_EQ(pick_symbol(schematic, {1250, 1249}), &symbol);
    EXPECT_EQ(pick_symbol(schematic, {1250, 1250}), nullptr);
    EXPECT_EQ(snap_to_terminal(schematic, {1250, 1050}, 3), (Point{1200, 1000}));
    // The same click, 50 off both ways, is within reach at 3 but no longer at 4.
    EXPECT_EQ(snap_to_terminal(schematic, {1250, 1050}, 4), std::nullopt);
    schematic.page = 2;
    EXPECT_EQ(pick_symbol(schematic, {1000, 1000}), nullptr);
}

} // namespace
} // namespace tessel::circuit_editor
