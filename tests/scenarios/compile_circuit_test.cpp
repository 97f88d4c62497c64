/*
 * Draws circuits in the schematic editor, compiles them and compares the part and net lists that
 * land in job(), also after renumbering, swaps, a reopen and a macro. The usual order is to draw,
 * allocate the symbols to packages, close the circuit and then compile; the macro test shows what
 * happens when allocation is left out. Most tests share the drawing made by draw_gates(), so its
 * coordinates are used again in their clicks. The last test hands an extracted netlist to ngspice.
 */
#include "database/job.h"
#include "platform/text.h"
#include "support/list_texts.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

#include <map>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

struct CompileCircuit : testing::Test {
    CompileCircuit() { app.menu("File/New Job"); }

    // Adds the device to the tray from the library, picks it there and puts one symbol at each
    // position.
    void place(const std::string& device, std::initializer_list<Point> positions)
    {
        app.menu("Tray/Add from Library Volume");
        app.double_click("defndl.v00");
        app.double_click("\t0\t" + device);
        app.press("Add to Tray");
        app.double_click("+  " + device);
        for (const Point at : positions)
            app.click(at);
    }

    void wire(std::initializer_list<Point> points) { pick_with("Wires/Insert Connection", points); }

    // Sets the name first, then gives it to the wire that is clicked.
    void name(const std::string& text, Point on_wire)
    {
        app.menu("SigNames/Add");
        app.fill("SigName", text);
        app.click(on_wire);
    }

    void pick_with(std::string_view command, std::initializer_list<Point> clicks)
    {
        app.menu(command);
        for (const Point at : clicks)
            app.click(at);
    }

    /// On page 1 a NAND gate drives a second one and, by a T, an inverter; their outputs go into a bus. On
    /// page 2 those two signals come to a third NAND gate, whose output has a pull-up resistor.
    void draw_gates()
    {
        app.menu("Circuit/Edit");
        place("7400", {{3000, 6000}, {6000, 5900}});
        place("7404", {{6000, 4000}});
        wire({{3300, 6000}, {5700, 6000}});
        // Ends at (4500, 6000), in the middle of the first wire, which runs from x = 3300 to 5700;
        // this makes the T.
        wire({{5700, 4000}, {4500, 4000}, {4500, 6000}});
        wire({{6300, 5900}, {8000, 5900}});
        // Drawn as a plain wire and then turned into a bus, on which D0 and D1 come in at (8000,
        // 5900) and (8000, 4000).
        wire({{8000, 5900}, {8000, 3000}});
        pick_with("Wires/Toggle Signal/Bus Width", {{8000, 5000}});
        wire({{6300, 4000}, {8000, 4000}});
        name("D0", {7000, 5900});
        name("D1", {7000, 4000});

        app.press(">");
        app.double_click("7400");
        app.click({5000, 5000});
        place("RES", {{7000, 5000}});
        wire({{4700, 5100}, {3000, 5100}});
        wire({{4700, 4900}, {4700, 4000}});
        wire({{5300, 5000}, {6800, 5000}});
        wire({{7200, 5000}, {9000, 5000}});
        // Nothing but the names ties these wires to page 1.
        name("D0", {3500, 5100});
        name("D1", {4700, 4300});
        name("VCC", {8500, 5000});
        app.menu("Allocate/Auto Allocate Everything");
        // Goes back to page 1, where later tests click when they open the circuit again.
        app.press("<");
        app.menu("File/Close Circuit");
    }

    // The Compile button goes dead after a run, whether it succeeded or failed, so the window is
    // closed and another compile opens it anew.
    void compile(std::string_view outcome = "Compilation complete")
    {
        app.menu("Circuit/Compile");
        EXPECT_TRUE(app.shows("Ready"));
        app.press("Compile");
        EXPECT_TRUE(app.shows(outcome));
        EXPECT_FALSE(app.is_enabled("Compile"));
        app.press("Close");
    }

    AppDriver app;
};

TEST_F(CompileCircuit, GatesOnTwoPagesAndABusGiveTheirPartsSignalsAndPowerNets)
{
    draw_gates();
    compile();
    EXPECT_THAT(part_texts(job()),
                ElementsAre("IC1 7400,74HC00 DIL14", "IC2 7404,74HC04 DIL14", "R1 RES,10K AXIAL400"));
    // The supply pins of the packages are not drawn, yet they join VCC and GND; R1.2 is in VCC
    // through the name on its wire.
    EXPECT_THAT(net_texts(job()),
                UnorderedElementsAre(": IC1.3 IC1.4 IC2.1", ": IC1.8 R1.1", "D0: IC1.6 IC1.9",
                                     "D1: IC1.10 IC2.2", "VCC: IC1.14 IC2.14 R1.2", "GND: IC1.7 IC2.7"));
    EXPECT_EQ(std::ranges::count_if(job().nets, &NetRecord::is_power), 2);
}

TEST_F(CompileCircuit, ARecompileAgreesWithARenumbering)
{
    draw_gates();
    compile();
    app.menu("Artwork/Parts Renumber");
    app.type("2\n");
    app.press("OK");
    app.answer();
    // A copy, since the compile below rewrites the job's lists. They are compared without regard
    // to order.
    const Design renumbered = job();
    EXPECT_THAT(part_texts(renumbered), testing::Contains("IC1 7404,74HC04 DIL14"));

    compile();
    EXPECT_THAT(part_texts(job()), testing::UnorderedElementsAreArray(part_texts(renumbered)));
    EXPECT_THAT(net_texts(job()), testing::UnorderedElementsAreArray(net_texts(renumbered)));
}

TEST_F(CompileCircuit, AnUnnamedSpurIsReportedAndTheListsStay)
{
    draw_gates();
    compile();
    const Design before = job();
    app.menu("Circuit/Edit");
    place("CAP", {{9000, 5000}});
    // Meets the bus at (8000, 5000) and gets no name, so it cannot be told which bus signal C1.1
    // is on.
    wire({{8800, 5000}, {8000, 5000}});
    app.menu("Allocate/Auto Allocate Everything");
    app.menu("File/Close Circuit");

    compile("Compile failed");
    EXPECT_EQ(app.report("Signal naming errors"), "Ambiguous bus spur at C1.1\n");
    // A failed compile must leave the earlier lists whole, not half replaced.
    EXPECT_EQ(job().parts, before.parts);
    EXPECT_EQ(job().nets, before.nets);
    EXPECT_EQ(job().names, before.names);
}

TEST_F(CompileCircuit, MovesTurnsASaveAndAReopenLeaveTheNetsAndTheSizesAlone)
{
    const SizesTable sizes = job_parameters().sizes;
    draw_gates();
    compile();
    const Design before = job();
    app.menu("Circuit/Edit");
    // Pairs of clicks, from and to: the first gate, then the inverter. The wires have to follow,
    // or the nets would change.
    pick_with("Symbol/Move", {{3000, 6000}, {2500, 7000}, {6000, 4000}, {6000, 3000}});
    // Turns the first gate once and the second twice. With the flip of the inverter, the three
    // symbols of page 1 end with an orientation other than 0.
    pick_with("Symbol/Rotate", {{2500, 7000}, {6000, 5900}, {6000, 5900}});
    pick_with("Symbol/Flip", {{6000, 3000}});
    app.menu("File/Save As");
    app.choose_file(app.home().path("gates.t2"));

    app.restart();
    app.menu("File/Open Job");
    app.choose_file(app.home().path("gates.t2"));
    for (const int symbol : {0, 1, 2})
        EXPECT_NE(job().circuit->symbols[symbol].orientation, 0);
    compile();
    EXPECT_EQ(job().nets, before.nets);
    EXPECT_EQ(job().names, before.names);
    EXPECT_EQ(job_parameters().sizes, sizes);
}

TEST_F(CompileCircuit, AMacroCompilesInANewJobOnceItIsAllocated)
{
    draw_gates();
    app.menu("Circuit/Edit");
    // Pulls the window in to run from (2000, 2500) to (9000, 7500), around the three gates and the
    // bus.
    pick_with("Window/Define", {{12000, 9000}, {9000, 7500}, {1000, 1000}, {2000, 2500}});
    app.menu("Window/Macro Generate");
    app.menu("Window/Go !");
    app.type("gates\n");
    app.menu("File/Close Circuit");
    app.menu("File/Close Job");
    app.answer("No");

    app.menu("File/New Job");
    app.menu("Circuit/Compile");
    EXPECT_EQ(app.answer(), "There is no schematic to compile.");
    app.menu("Circuit/Edit");
    app.menu("Tray/Add Macros");
    app.double_click("\tMacro\tGATES");
    app.press("Add to Tray");
    app.double_click("*  GATES");
    app.click({2000, 2000});
    app.menu("File/Close Circuit");
    app.menu("Circuit/Compile");
    app.press("Compile");
    // The macro brings symbols without packages. Three are counted, one for each gate, although
    // they will fit in two packages.
    EXPECT_EQ(app.answer(), "3 unassigned part(s) found");
    app.press("Close");

    app.menu("Circuit/Edit");
    app.menu("Allocate/Auto Allocate Everything");
    app.menu("File/Close Circuit");
    compile();
    // D0 and D1 have one pin each, as the gate they lead to is on page 2 and not in the macro.
    EXPECT_THAT(net_texts(job()), UnorderedElementsAre(": IC1.3 IC1.4 IC2.1", "D0: IC1.6", "D1: IC2.2",
                                                       "VCC: IC1.14 IC2.14", "GND: IC1.7 IC2.7"));
}

TEST_F(CompileCircuit, AfterSwapsOnTheBoardARecompileGivesTheBoardsNetsAndCodes)
{
    // Keys the nets by code, so that a compile may list them in another order but not give them
    // other codes. Texts and net records are matched by index.
    const auto nets_by_code = [] {
        std::map<int, std::string> nets;
        const std::vector<std::string> texts = net_texts(job());
        for (size_t net = 0; net < texts.size(); ++net)
            nets[job().nets[net].net_code] = texts[net];
        return nets;
    };
    draw_gates();
    compile();
    app.menu("Artwork/Place Parts");
    pick_with("Parts/Place", {{2000, 2000}, {3000, 2000}, {2000, 3000}});
    // Pins 4 and 5; that gate and the third; then the first gate and the spare fourth.
    pick_with("Swapping/Pin Swap", {{2000, 2000}, {2000, 1850}, {2100, 1850}});
    // One click for the part, then a pair for each swap.
    pick_with("Swapping/Gate Swap", {{2000, 2000}, {2100, 1850}, {2200, 2150}, {1800, 1850}, {1900, 2150}});
    app.menu("File/Close Layout");
    // Traced for the first net: the pin swap takes pin 4 to 5, the second and third gates then
    // change places and make it 10, and the last swap takes output 3 to 11.
    EXPECT_THAT(net_texts(job()),
                UnorderedElementsAre(": IC1.10 IC1.11 IC2.1", ": IC1.6 R1.1", "D0: IC1.4 IC1.8",
                                     "D1: IC1.5 IC2.2", "VCC: IC1.14 IC2.14 R1.2", "GND: IC1.7 IC2.7"));
    const auto board_nets = nets_by_code();
    const PartList placed = job().parts;

    compile();
    EXPECT_EQ(nets_by_code(), board_nets);
    // The placed positions must survive as well as the nets.
    EXPECT_EQ(job().parts, placed);
}

TEST_F(CompileCircuit, NgspiceFindsTheVoltageOfADivider)
{
    app.menu("Circuit/Edit");
    place("VSOURCE", {{3000, 5000}});
    place("RES", {{5000, 6000}, {7000, 6000}});
    place("DIODE", {{7000, 4000}});
    app.menu("Symbol/Set Value");
    // The other resistor keeps its 10K, so the output is 15 / (10 + 15) = 0.6 of the source: 3
    // volts from 5.
    app.fill("Value", "15K");
    app.click({7000, 6000});
    wire({{3000, 5200}, {3000, 6000}, {4800, 6000}});
    wire({{5200, 6000}, {6800, 6000}});
    wire({{7200, 6000}, {8500, 6000}});
    wire({{3000, 4800}, {3000, 4000}, {6800, 4000}});
    // The diode is reverse biased, and would pull the output down if its pins came out the wrong way round.
    wire({{7200, 4000}, {8500, 4000}});
    name("OUT", {6000, 6000});
    name("OUT", {8000, 4000});
    name("GND", {8000, 6000});
    name("GND", {5000, 4000});
    app.menu("Allocate/Auto Allocate Everything");
    app.menu("File/Close Circuit");

    app.menu("File/Import/Export/Extract Spice Definition");
    EXPECT_THAT(app.answer(), HasSubstr("You must recompile"));
    compile();
    app.menu("File/Import/Export/Extract Spice Definition");
    {
        // Lives for this block alone, so the write inside fails and the one after it can succeed.
        const FullDisk full;
        app.choose_file(app.home().path("lost.txt"));
    }
    EXPECT_THAT(app.answer(), HasSubstr("lost.txt"));
    app.menu("File/Import/Export/Extract Spice Definition");
    app.choose_file(app.home().path("divider.txt"));

    std::string netlist = app.home().read("divider.txt");
    // The diode model and the request for the operating point must stand before the closing .END,
    // as ngspice stops reading there.
    netlist.insert(netlist.rfind(".END"), ".MODEL 1N4148 D\r\n.OP\r\n");
    const std::string command =
        strprintf("ngspice -b '%s' >'%s' 2>&1", app.home().write("op.cir", netlist).c_str(),
                  app.home().path("op.log").c_str());
    // Needs ngspice on the search path. Its messages go to the log along with the results.
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_THAT(app.home().read("op.log"), testing::ContainsRegex("out[ \t]+3\\.0000")) << netlist;
}

} // namespace
} // namespace tessel
