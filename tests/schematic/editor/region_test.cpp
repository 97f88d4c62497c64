/*
 * Checks what becomes of the items in a box of a circuit when the box is turned, copied, deleted
 * or cut out, and how a cut-out travels through a macro file. The region tests share a fixture
 * with items inside the box, across its edge and on another page, so an operation has something to
 * take and something to leave. The macro test chains the steps: cut out, write, list, read through
 * the cache, paste into a second schematic. The file tests read, rewrite and damage one byte
 * string.
 */
#include "schematic/common/circuit_texts.h"
#include "schematic/editor/allocation.h"
#include "schematic/editor/macro_folder.h"
#include "schematic/editor/region.h"
#include "schematic/editor/symbols.h"
#include "support/circuit_fixtures.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace tessel::circuit_editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::vector<Point>>;
using namespace std::string_literals;

/// A resistor wired to a junction, from which a named bus stays in the region and a wire leaves it; and two
/// circles, of which the second crosses its edge.
struct Region : testing::Test {
    Region()
    {
        EXPECT_TRUE(
            cir_key_alloc(schematic, place_symbol(schematic, sample_resistor_index, {1500, 1500}), "R1"));
        circuit.symbols[0].value = "4K7";
        // Wire 1 runs from the resistor's pin 2 at 1700,1500 to the junction. Wire 0 is the one
        // that passes the box's right edge at x 3000, and wire 2 differs in size index so that it
        // can be told apart.
        schematic.wires() = {make_track(0, {{2000, 1500}, {5000, 1500}}),
                             make_track(0, {{1700, 1500}, {2000, 1500}}),
                             make_track(1, {{2000, 1500}, {2000, 1800}})};
        // The two junctions share a point but lie on pages 1 and 2, so an operation that forgot to
        // compare pages would take both.
        circuit.junctions = {{{2000, 1500}, 1}, {{2000, 1500}, 2}};
        // The name hangs on vertex 1 of wire 2, which puts its text at 2000 + 100, 1800 - 50.
        circuit.signal_names = {{"D0:7", 1, {100, -50}, 2, 1}};
        // The first circle spans y 1000 to 1400 and so just touches the edge, which still counts
        // as inside; the second reaches down to 900.
        schematic.graphics() = {marked_new(make_circle(0, {2500, 1200}, 200)),
                                marked_new(make_circle(0, {2500, 1100}, 200))};
    }

    Schematic schematic = sample_schematic();
    Circuit& circuit = schematic.circuit;
    const Box region{{1000, 1000}, {3000, 2000}};
};

TEST_F(Region, TurningKeepsWiresOnTerminalsAndStretchesThoseThatLeave)
{
    // The 2000 by 1000 box becomes 1000 by 2000, so x, y goes to 6000 + (y - 1000), 4000 + (3000 -
    // x). Pin 2 at 1700,1500 thus lands on 6500,5300. The outer end of wire 0 keeps its place.
    move_region(schematic, region, {{{6000, 4000}, {7000, 6000}}, true});
    EXPECT_EQ(
        points_of(schematic.wires()),
        (Lines{{{6500, 5000}, {5000, 1500}}, {{6500, 5300}, {6500, 5000}}, {{6500, 5000}, {6800, 5000}}}));
    EXPECT_EQ(schematic.terminals_of(circuit.symbols[0])[1], (Point{6500, 5300}));
    EXPECT_THAT(circuit.junctions,
                ElementsAre(CircuitJunction{{6500, 5000}, 1}, CircuitJunction{{2000, 1500}, 2}));
    // The text turns with the box as well: 2100,1750 goes to 6750,4900.
    EXPECT_EQ(cir_signal_name_text(circuit, circuit.signal_names[0]).centre, (Point{6750, 4900}));
    EXPECT_EQ(schematic.graphics()[0].centre(), (Point{6200, 4500}));
    EXPECT_EQ(schematic.graphics()[1].centre(), (Point{2500, 1100}));
}

TEST_F(Region, CopiesAreUnallocatedAndUnnamed)
{
    // The point given is where the box's low corner goes, so the copies lie 3000 higher.
    copy_region(schematic, region, {1000, 4000});
    EXPECT_EQ(circuit.symbols.back(), (CircuitSymbol{.position{1500, 4500}, .value = "4K7", .pins{0, 0}}));
    // Two wires are added to the three, as the one that leaves the box is not copied.
    EXPECT_EQ(schematic.wires().size(), 5u);
    EXPECT_EQ(schematic.wires().back(), make_track(1, {{2000, 4500}, {2000, 4800}}));
    EXPECT_EQ(circuit.junctions.back(), (CircuitJunction{{2000, 4500}, 1}));
    EXPECT_EQ(circuit.signal_names.size(), 1u);
    EXPECT_EQ(schematic.graphics().size(), 3u);
}

TEST_F(Region, DeletingTakesAJunctionOnlyWithItsLastWireButOne)
{
    // This small box holds just wire 1. Two wire ends still meet at the junction, which therefore
    // stays, and the named wire moves down from index 2 to 1, so its name must follow.
    delete_region(schematic, {{1600, 1400}, {2100, 1600}});
    EXPECT_EQ(circuit.junctions.size(), 2u);
    EXPECT_EQ(circuit.signal_names[0].wire, 1);

    // Now wire 2 goes too, and with one end left at the point the junction of page 1 goes with it.
    // The one on page 2 is untouched.
    delete_region(schematic, region);
    EXPECT_EQ(points_of(schematic.wires()), (Lines{{{2000, 1500}, {5000, 1500}}}));
    EXPECT_THAT(circuit.junctions, ElementsAre(CircuitJunction{{2000, 1500}, 2}));
    EXPECT_THAT(circuit.symbols, IsEmpty());
    EXPECT_THAT(circuit.signal_names, IsEmpty());
    EXPECT_EQ(schematic.graphics().size(), 1u);
}

TEST_F(Region, AMacroBringsItsDevicesAndNamesIntoAnotherJob)
{
    const ScratchFolder folder;
    const CircuitMacro saved{{2000, 1000}, cut_out_region(schematic, region)};
    ASSERT_TRUE(cir_macro_write(saved, *macro_path_for_writing(folder.path(), "My pull")));
    // The name is listed in capitals, with a hyphen for the blank.
    ASSERT_THAT(list_macros(folder.path()), ElementsAre("MY-PULL"));

    MacroCache cache;
    const CircuitMacro* macro = cache.cir_macro_read(folder.path(), "MY-PULL", {});
    ASSERT_TRUE(macro);
    Schematic other{.library{sample_gate()}, .page = 3};
    // A wire already present makes the pasted indices differ from those in the macro: the named
    // wire is 1 in the cut-out and must become 2 here.
    other.wires() = {make_track(0, {{0, 0}, {100, 0}})};
    paste_cut_out(other, macro->contents, {5000, 5000});

    // The resistor's device is missing from this library and is appended behind the gate.
    EXPECT_THAT(other.library, ElementsAre(sample_gate(), sample_resistor()));
    // Pasted items take the page of the receiving schematic, 3, and the shift from 1000,1000 to
    // 5000,5000.
    EXPECT_THAT(other.circuit.symbols,
                ElementsAre(CircuitSymbol{.position{5500, 5500}, .page = 3, .value = "4K7", .pins{0, 0}}));
    EXPECT_EQ(other.wires().back(), make_track(1, {{6000, 5500}, {6000, 5800}}));
    EXPECT_THAT(other.circuit.signal_names, ElementsAre(CircuitSignalName{"D0:7", 3, {100, -50}, 2, 1}));
    EXPECT_THAT(other.circuit.junctions, ElementsAre(CircuitJunction{{6000, 5500}, 3}));
    EXPECT_THAT(other.graphics(), ElementsAre(marked_new(make_circle(0, {6500, 5200}, 200))));
}

// The s suffix keeps the zero bytes, at which a plain C string would end. It covers a whole run of
// adjacent literals, so it stands only on the last one of each run.
const std::string one_wire_macro = "tessel2cirmacro \xA7\x65\0\0\x10\0\0\0\x20\0\0\0"s +
                                   "\x0D\0\0\0\x2D\0\0\0"s + std::string(16, '\0') + "\0\0\0\0\0\0\0\0"s +
                                   "\2\0\1\0"
                                   "\1\0\0\0\2\0\0\0\0\0"
                                   "\3\0\0\0\2\0\0\0\1\0"
                                   "N\0\5\0\xFF\xFF"
                                   "\0\0"s +
                                   "\0\0\0\0\xFF"s;

TEST(MacroFile, HasTheseBytes)
{
    const auto macro = macro_from_bytes(one_wire_macro);
    ASSERT_TRUE(macro);
    EXPECT_EQ(macro->size, (Point{16, 32}));
    EXPECT_THAT(macro->contents.wires(), ElementsAre(make_track(1, {{1, 2}, {3, 2}})));
    EXPECT_THAT(macro->contents.circuit.signal_names, ElementsAre(CircuitSignalName{"N", 1, {5, -1}, 0, 1}));

    const ScratchFolder folder;
    // Writing what was read must give the same bytes again, so reader and writer cannot drift
    // apart together.
    ASSERT_TRUE(cir_macro_write(*macro, folder.path("m.cmf")));
    EXPECT_EQ(folder.read("m.cmf"), one_wire_macro);
}

TEST(MacroFile, DamageIsRefusedWhole)
{
    // Every shorter length is tried, from the empty string up to one byte short of the whole.
    for (size_t length = 0; length < one_wire_macro.size(); ++length)
        EXPECT_EQ(macro_from_bytes(one_wire_macro.substr(0, length)).reason(), "Macrofile is invalid")
            << length;
    // The block's type and length, the counts of devices, symbols and points, an x, and the junction count.
    for (const size_t at : {28, 32, 52, 56, 60, 67, 92})
        EXPECT_EQ(macro_from_bytes(std::string(one_wire_macro).replace(at, 1, "\x7F")).reason(),
                  "Macrofile is invalid")
            << at;
    // One extra byte in front spoils the signature, which has its own message.
    EXPECT_EQ(macro_from_bytes("T" + one_wire_macro).reason(), "Not a Windows Tessel2 macro file");
}

TEST(MacroFile, NamesStayInTheirFolder)
{
    const ScratchFolder folder;
    folder.write("macros/OLD.CMF", one_wire_macro);
    folder.write("out.cmf", one_wire_macro);
    const std::string macros = folder.path("macros");
    // An existing file is found whatever the case of the name, so saving as "old" replaces OLD.CMF
    // and makes no second file beside it.
    EXPECT_EQ(*macro_path_for_writing(macros, "old"), macros + "/OLD.CMF");
    // An extension that was typed is kept and not added twice.
    EXPECT_EQ(*macro_path_for_writing(macros, "a.CMF"), macros + "/a.CMF");
    EXPECT_FALSE(macro_path_for_writing(macros, "../out"));
    // The file outside the folder holds a good macro, so its contents cannot be the cause of the
    // refusal.
    EXPECT_FALSE(MacroCache{}.cir_macro_read(macros, "../OUT", {}));
}

} // namespace
} // namespace tessel::circuit_editor
