/*
 * Checks how wires are entered, split, joined, bent and named, and that junctions and signal names
 * keep up. A test draws wires straight into the schematic, then clicks a new one in through a wire
 * entry or applies an edit, and compares points, junctions and text positions. Names refer to
 * wires and vertices by index, so an edit that inserts or removes either must renumber them. A
 * junction marks a point where three or more wire ends meet; when deletion leaves two, the wires
 * become one again unless something prevents it.
 */
#include "schematic/common/circuit_texts.h"
#include "schematic/editor/corner_move.h"
#include "schematic/editor/signal_names.h"
#include "schematic/editor/symbols.h"
#include "schematic/editor/wire_entry.h"
#include "schematic/editor/wires.h"
#include "support/circuit_fixtures.h"

#include <gmock/gmock.h>

namespace tessel::circuit_editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Line = std::vector<Point>;
using Lines = std::vector<Line>;
using Step = WireEntry::Step;

struct Wires : testing::Test {
    static constexpr int zoom = 4;

    void draw(const Lines& lines)
    {
        // Drawn wires bypass the entry, so no wire is split and no junction arises; tests that
        // need one add it themselves.
        for (const Line& line : lines)
            schematic.wires().push_back(make_track(wire_size_index, line));
    }
    Lines wires() const { return points_of(schematic.wires()); }

    /// A resistor with its pin 2 here, and pin 1 to the left.
    void terminal_at(Point at) { place_symbol(schematic, sample_resistor_index, at - Point{200, 0}); }

    /// Without the wire lock.
    Step enter(const Line& clicks)
    {
        // The first click must hit something a wire can start from, as value() throws when the
        // entry is empty.
        WireEntry entry = WireEntry::begin(schematic, clicks.front(), zoom).value();
        Step step{};
        for (const Point at : std::span(clicks).subspan(1))
            step = entry.add({at, {}, zoom, false});
        // Commit follows whatever the last step was, so a click that was ignored must leave
        // nothing behind.
        entry.commit();
        return step;
    }

    void name(int wire, int vertex, std::string text)
    {
        schematic.circuit.signal_names.push_back({std::move(text), 1, {100, 50}, wire, vertex});
    }

    /// "A on 1 at 2100,1050": each name, its wire, and where its text stands.
    std::vector<std::string> names() const
    {
        std::vector<std::string> texts;
        for (const CircuitSignalName& each : schematic.circuit.signal_names) {
            // The text's absolute place is taken, as the stored offset may change while the text
            // stands still.
            const Point at = cir_signal_name_text(schematic.circuit, each).centre;
            texts.push_back(each.name + " on " + std::to_string(each.wire) + " at " + std::to_string(at.x) +
                            "," + std::to_string(at.y));
        }
        return texts;
    }

    Schematic schematic = sample_schematic();
    // Refers to the member inside the schematic, and so stays good when a test assigns a whole new
    // schematic.
    std::vector<CircuitJunction>& junctions = schematic.circuit.junctions;
};

TEST_F(Wires, ATeeSplitsAWireAndDeletingItMendsTheWire)
{
    const Lines before{{{1000, 1000}, {3000, 1000}, {3000, 500}}, {{0, 0}, {500, 0}}};
    draw(before);
    name(0, 1, "A");
    name(1, 0, "B");
    terminal_at({2000, 2000});

    // The clicks lie 25 off and are drawn to the terminal and onto the wire.
    EXPECT_EQ(enter({{2025, 2025}, {2000, 1500}, {2000, 1025}}), Step::finished);
    // The second half goes in right behind the first, which moves the other wire from 1 to 2. The
    // new wire is stored from its last click back, without the corner at 2000,1500 that lay in a
    // straight line.
    EXPECT_EQ(wires(), (Lines{{{1000, 1000}, {2000, 1000}},
                              {{2000, 1000}, {3000, 1000}, {3000, 500}},
                              before[1],
                              {{2000, 1000}, {2000, 2000}}}));
    EXPECT_THAT(junctions, ElementsAre(CircuitJunction{{2000, 1000}, 1}));
    EXPECT_THAT(names(), ElementsAre("A on 1 at 3100,1050", "B on 2 at 100,50"));

    // With two ends left at the tee, the halves join, the point between them goes and the old
    // indices return.
    delete_connection(schematic, 3);
    EXPECT_EQ(wires(), before);
    EXPECT_THAT(junctions, IsEmpty());
    EXPECT_THAT(names(), ElementsAre("A on 0 at 3100,1050", "B on 1 at 100,50"));
}

TEST_F(Wires, ABridgeSplitsBothWiresAndKeepsItsLegsStraight)
{
    draw({{{0, 1000}, {3000, 1000}}, {{2000, 1500}, {2000, 3000}}});
    // The last click is pulled from x 2025 to the wire at 2000, and the corner before it moves
    // along so that the leg stays upright.
    enter({{1000, 1025}, {1000, 2000}, {2025, 2000}, {2025, 2500}});
    EXPECT_EQ(wires(), (Lines{{{0, 1000}, {1000, 1000}},
                              {{1000, 1000}, {3000, 1000}},
                              {{2000, 1500}, {2000, 2500}},
                              {{2000, 2500}, {2000, 3000}},
                              {{2000, 2500}, {2000, 2000}, {1000, 2000}, {1000, 1000}}}));
    EXPECT_EQ(junctions.size(), 2u);
}

TEST_F(Wires, OnlyAThirdEndMakesAJunction)
{
    draw({{{1000, 1000}, {2000, 1000}}});
    // Two ends that meet are just a continued wire.
    enter({{2000, 1000}, {2000, 2000}});
    EXPECT_THAT(junctions, IsEmpty());
    enter({{2000, 1000}, {2000, 500}});
    EXPECT_THAT(junctions, ElementsAre(CircuitJunction{{2000, 1000}, 1}));
    EXPECT_EQ(wires().size(), 3u);
}

TEST_F(Wires, ClicksThatMakeNoConnection)
{
    draw({{{1000, 1000}, {2000, 1000}}, {{3000, 3000}, {4000, 4000}}});
    const Lines before = wires();
    EXPECT_FALSE(WireEntry::begin(schematic, {1500, 1500}, zoom));
    // This point lies on the second wire, but that wire is diagonal.
    EXPECT_FALSE(WireEntry::begin(schematic, {3500, 3500}, zoom));
    // Both clicks are on the same wire, which would be connected to itself.
    EXPECT_EQ(enter({{1200, 1000}, {1800, 1000}}), Step::ignored);
    terminal_at({5000, 5000});
    // A second click on the starting terminal gives no length, hence no wire.
    enter({{5000, 5000}, {5000, 5000}});
    EXPECT_EQ(wires(), before);
    // The last click falls on the first leg of the wire being entered; that ends the entry without
    // a junction.
    EXPECT_EQ(enter({{5000, 5000}, {6000, 5000}, {6000, 6000}, {5500, 5000}}), Step::finished_on_itself);
    EXPECT_THAT(junctions, IsEmpty());
}

TEST_F(Wires, TheLockBendsWhereTheBandDidAndReachesTerminalsOffTheGrid)
{
    struct Case {
        Point start, band_corner, click;
        Line expected;
    };
    // With the lock on, a click in the open fixes only the band's corner, as in the first case. On
    // a terminal or a wire it finishes there, and the corner shifts to match: for the terminal at
    // 3010,3010 a corner at 3000,1000 becomes 3010,1000.
    const Case cases[] = {
        {{1000, 1000}, {2000, 1000}, {2000, 1500}, {{2000, 1000}, {1000, 1000}}},
        {{1000, 1000}, {3000, 1000}, {3000, 3000}, {{3010, 3010}, {3010, 1000}, {1000, 1000}}},
        {{1000, 1000}, {1000, 3000}, {3000, 3000}, {{3010, 3010}, {1000, 3010}, {1000, 1000}}},
        {{3000, 3000}, {1000, 3000}, {1000, 1000}, {{1000, 1000}, {1000, 3010}, {3010, 3010}}},
        {{3000, 3000}, {3000, 1000}, {1000, 1000}, {{1000, 1000}, {3010, 1000}, {3010, 3010}}},
        {{3000, 3000}, {5000, 3000}, {5000, 3500}, {{5000, 3500}, {5000, 3010}, {3010, 3010}}},
        {{1000, 1000}, {1000, 1000}, {5000, 1000}, {{5000, 1000}, {1000, 1000}}},
        {{5000, 2000}, {3000, 2000}, {3000, 3000}, {{3010, 3010}, {3010, 2000}, {5000, 2000}}},
    };
    terminal_at({1000, 1000});
    terminal_at({3010, 3010});
    for (const Case& each : cases) {
        // The previous case may have split the upright wire, so it is drawn afresh.
        schematic.wires().clear();
        junctions.clear();
        draw({{{5000, 0}, {5000, 4000}}});
        WireEntry entry = WireEntry::begin(schematic, each.start, zoom).value();
        entry.add({each.click, each.band_corner, zoom, true});
        entry.commit();
        EXPECT_EQ(wires().back(), each.expected) << &each - cases;
    }
}

TEST_F(Wires, AnEndOnAWireStaysInLineWithTheBandAndMovesOnlyAcrossOntoIt)
{
    terminal_at({3010, 3010});
    draw({{{2000, 2000}, {4000, 2000}}});
    WireEntry drop = WireEntry::begin(schematic, {3010, 3010}, zoom).value();
    // The click is at x 3000, but the wire ends at 3010, straight below the terminal.
    EXPECT_EQ(drop.add({{3000, 2000}, {3010, 3010}, zoom, true}), Step::finished);
    drop.commit();
    EXPECT_EQ(wires().back(), (Line{{3010, 2000}, {3010, 3010}}));

    schematic.wires().clear();
    junctions.clear();
    draw({{{0, 1000}, {2000, 1000}}});
    terminal_at({2020, 2000});
    // The start is 20 past the wire's end and moves only in y, from 1010 to 1000.
    enter({{2020, 1010}, {2020, 2000}});
    EXPECT_EQ(wires(),
              (Lines{{{0, 1000}, {2020, 1000}}, {{2020, 1000}, {2000, 1000}}, {{2020, 2000}, {2020, 1000}}}));
    EXPECT_THAT(junctions, ElementsAre(CircuitJunction{{2020, 1000}, 1}));
}

TEST_F(Wires, JoiningKeepsOneNameWhereItsTextWas)
{
    // Draws two wires that meet at 1000,0 and a third that makes it a junction, then deletes the
    // third so that the two are joined. Both names hang on vertex 1, so the direction of a wire
    // decides whether its name sits at the joint or at the far end.
    const auto joined = [&](Line earlier, Line later, std::string earlier_name, std::string later_name) {
        schematic = sample_schematic();
        draw({earlier, later, {{1000, 0}, {1000, 900}}});
        add_junction(schematic, {1000, 0});
        name(0, 1, earlier_name);
        if (!later_name.empty())
            name(1, 1, later_name);
        delete_connection(schematic, 2);
        EXPECT_EQ(wires().size(), 1u);
        // The joint lies in a straight line and is dropped.
        EXPECT_EQ(wires()[0].size(), 2u);
        return names();
    };
    const Point left{0, 0}, joint{1000, 0}, right{3000, 0};
    // The vertex that carried A is gone, yet the text stays at 1100,50.
    EXPECT_THAT(joined({left, joint}, {joint, right}, "A", ""), ElementsAre("A on 0 at 1100,50"));
    // Of two names the later wire's survives, except in the next case, where the earlier one is
    // D0:7.
    EXPECT_THAT(joined({joint, left}, {joint, right}, "A", "B"), ElementsAre("B on 0 at 3100,50"));
    EXPECT_THAT(joined({joint, left}, {right, joint}, "D0:7", "B"), ElementsAre("D0:7 on 0 at 100,50"));
    EXPECT_THAT(joined({left, joint}, {right, joint}, "A", "B"), ElementsAre("B on 0 at 1100,50"));
}

TEST_F(Wires, WiresAreNotJoinedAcrossATerminal)
{
    draw({{{0, 0}, {1000, 0}}, {{1000, 0}, {2000, 0}}, {{1000, 0}, {1000, 900}}});
    add_junction(schematic, {1000, 0});
    terminal_at({1000, 0});
    delete_connection(schematic, 2);
    // Had they been joined, no end would be left here.
    EXPECT_EQ(count_wire_ends(schematic, {1000, 0}), 2);
}

TEST_F(Wires, NoWirePassesThePointLimit)
{
    terminal_at({1000, 1000});
    WireEntry entry = WireEntry::begin(schematic, {1000, 1000}, zoom).value();
    Point at{1000, 1000};
    // The zigzag keeps three points from lying in one line, where the middle one would be dropped
    // and the count would stop growing.
    do
        at += {50, entry.points().size() % 2 ? 300 : -300};
    while (entry.add({at, {}, zoom, false}) == Step::goes_on);
    entry.commit();
    // The entry stops one point short of the limit, which leaves room for exactly one corner.
    EXPECT_TRUE(add_corner(schematic, 0, 0, {9, 9}));
    EXPECT_FALSE(add_corner(schematic, 0, 0, {8, 8}));

    draw({{at, {0, 9000}}, {at, {9000, 9000}}});
    add_junction(schematic, at);
    // Joining the two wires left at this point would exceed the limit, so they stay apart.
    delete_connection(schematic, 2);
    EXPECT_EQ(wires().size(), 2u);
    EXPECT_EQ(schematic.wires()[0].point_count(), max_item_points);
}

TEST_F(Wires, AddingAndDeletingCornersLeavesNamesInPlace)
{
    draw({{{0, 0}, {1000, 0}, {1000, 3000}}});
    name(0, 1, "A");
    ASSERT_TRUE(add_corner(schematic, 0, 0, {700, 200}));
    // Vertex 3 is the wire's end, not a corner.
    EXPECT_FALSE(delete_corner(schematic, 0, 3));
    // The new corner had pushed the name to vertex 2. As that goes, the name passes to vertex 1 at
    // 700,200, and its offset becomes 400,-150 to hold the text at 1100,50.
    ASSERT_TRUE(delete_corner(schematic, 0, 2));
    EXPECT_EQ(wires(), (Lines{{{0, 0}, {700, 200}, {1000, 3000}}}));
    EXPECT_EQ(schematic.circuit.signal_names[0].vertex, 1);
    EXPECT_THAT(names(), ElementsAre("A on 0 at 1100,50"));
}

TEST_F(Wires, ALockedCornerKeepsItsLegsUpright)
{
    draw({{{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}}});
    terminal_at({0, 0});
    // The wire's end sits on a terminal and cannot be dragged off it.
    EXPECT_FALSE(CornerMove::begin(schematic, {0, 0}, true));
    // The first leg is level and its end is fixed, so y stays 0. Only x follows, and the next
    // corner goes with it to 1500,1000.
    ASSERT_TRUE(CornerMove::begin(schematic, {1000, 0}, true)->apply(schematic, {1500, 300}));
    EXPECT_EQ(wires(), (Lines{{{0, 0}, {1500, 0}, {1500, 1000}, {2000, 1000}}}));
    // The target is the wire's own far end, so the move is refused.
    EXPECT_FALSE(CornerMove::begin(schematic, {1500, 0}, false)->apply(schematic, {2000, 1000}));
    ASSERT_TRUE(CornerMove::begin(schematic, {1500, 0}, false)->apply(schematic, {1200, 300}));
    EXPECT_EQ(wires(), (Lines{{{0, 0}, {1200, 300}, {1500, 1000}, {2000, 1000}}}));
}

TEST_F(Wires, ALockedJunctionSlidesAlongASingleSectionWithAllItsWires)
{
    draw({{{0, 0}, {1000, 0}}, {{1000, 0}, {3000, 0}}, {{1000, 0}, {1000, 900}, {0, 900}}});
    add_junction(schematic, {1000, 0});
    // The two level wires have a single section each, which holds y at 0. The third has a corner
    // that can follow to 2000,900.
    ASSERT_TRUE(CornerMove::begin(schematic, {1000, 0}, true)->apply(schematic, {2000, 400}));
    EXPECT_EQ(wires(),
              (Lines{{{0, 0}, {2000, 0}}, {{2000, 0}, {3000, 0}}, {{2000, 0}, {2000, 900}, {0, 900}}}));
    EXPECT_THAT(junctions, ElementsAre(CircuitJunction{{2000, 0}, 1}));
}

TEST_F(Wires, ANameGoesBesideTheClickAndHigherAboveABus)
{
    draw({{{0, 0}, {1000, 0}}, {{0, 2000}, {1000, 2000}}});
    toggle_bus_width(schematic.wires()[1]);
    name_wire(schematic, 0, "CLK", {600, 0}, std::identity{});
    name_wire(schematic, 1, "D0:7", {500, 2000}, std::identity{});
    // One letter more sets the centre 34 further right, and the bus doubles the height above the
    // wire from 60 to 120.
    EXPECT_THAT(names(), ElementsAre("CLK on 0 at 770,60", "D0:7 on 1 at 704,2120"));
    EXPECT_EQ(schematic.circuit.signal_names[0].vertex, 1);
    // The click is midway between both ends, and the first is taken.
    EXPECT_EQ(schematic.circuit.signal_names[1].vertex, 0);
}

TEST(SignalNames, TheFirstNumberCountsUp)
{
    // The leading zero is lost, as the digits are counted as a number.
    EXPECT_EQ(incremented_name("D07"), "D8");
    EXPECT_EQ(incremented_name("A9B2"), "A10B2");
    EXPECT_EQ(incremented_name("CLK"), "CLK");
    // Counting up would lengthen this name to nine characters, and no name is given.
    EXPECT_EQ(incremented_name("ADDRESS9"), std::nullopt);
}

} // namespace
} // namespace tessel::circuit_editor
