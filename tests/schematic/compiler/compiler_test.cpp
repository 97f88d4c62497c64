/*
 * Checks how a drawn circuit becomes the parts and nets of the job. The fixture puts a library and
 * an empty circuit into the global job, the tests add symbols, wires, names and dots at chosen
 * coordinates, and compile() runs the compiler on that job. Results are read back from the job as
 * texts, so a test may change the circuit and compile again. A compile that fails is expected to
 * leave no parts.
 */
#include "schematic/compiler/compiler.h"

#include "database/job.h"
#include "support/circuit_fixtures.h"
#include "support/list_texts.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Compiler : testing::Test {
    Compiler()
    {
        job_adopt(
            {.devices{sample_resistor(), sample_gate()}, .circuit = Circuit{.devices{{"RES"}, {"NAND"}}}});
        job().parameters.prefixes[0].code = "IC";
    }

    static Circuit& circuit() { return *job().circuit; }
    static DeviceRecord& gate_device() { return job().devices[sample_gate_index]; }

    /// Pin 2 lies at `at`, and pin 1 400 to its left.
    void resistor(int number, Point at)
    {
        circuit().symbols.push_back(
            {.position = at - Point{200, 0}, .page = page, .part_number = number, .pins{1, 2}});
    }

    /// The output lies at `at`.
    void gate(int number, int section, Point at)
    {
        // Each section has three pins: section 0 has 1, 2, 3 and section 1 has 4, 5, 6, the last
        // being the output.
        const int first = 3 * section + 1;
        circuit().symbols.push_back({at - Point{300, 0},
                                     sample_gate_index,
                                     0,
                                     page,
                                     "LS",
                                     section,
                                     number,
                                     {first, first + 1, first + 2}});
    }

    void wire(std::vector<Point> points, const std::string& name = {}, int size_index = wire_size_index)
    {
        ItemList& wires = circuit().page_wires(page);
        // A name refers to its wire by index within the page, so it must be recorded before the
        // push, while size() is still the index the new wire will get.
        if (!name.empty())
            circuit().signal_names.push_back({.name = name, .page = page, .wire = int(wires.size())});
        wires.push_back(make_track(size_index, std::move(points)));
    }

    void dot(Point at) { circuit().junctions.push_back({at, page}); }

    static CompileOutcome compile()
    {
        Progress progress;
        return circomp_compile(progress);
    }

    static std::vector<std::string> nets()
    {
        // Every call compiles afresh, so changes made to the circuit since the last call count.
        const CompileOutcome outcome = compile();
        EXPECT_EQ(outcome.fault, CompileFault::none) << outcome.fault_text;
        return net_texts(job());
    }

    int page = 1;
};

TEST_F(Compiler, WiresJoinOnlyAtTheirEndsAndAtDotsOnAStraight)
{
    for (const int number : {1, 2, 3, 4, 5})
        resistor(number, {1000 * number, 0});
    // The next three wires end on this one: at (2000, 500) on a level stretch, at (3000, 500) on a
    // corner, and at (4000, 1000) on a slope. None of them meets one of its ends, so none joins
    // without a dot.
    wire({{1000, 0}, {1000, 500}, {3000, 500}, {5000, 1500}, {5000, 0}});
    wire({{2000, 0}, {2000, 500}});
    wire({{3000, 0}, {3000, 500}});
    wire({{4000, 0}, {4000, 1000}});
    wire({{9000, 0}, {9000, 1000}}, "NOPINS");
    EXPECT_THAT(nets(), ElementsAre(": R1.2 R5.2", ": R2.2", ": R3.2", ": R4.2"));

    dot({2000, 500});
    dot({3000, 500});
    dot({4000, 1000});
    // The dots join R2 and R3, but the one on the slope does nothing for R4. The wire named NOPINS
    // touches no pin and yields no net.
    EXPECT_THAT(nets(), ElementsAre(": R1.2 R2.2 R3.2 R5.2", ": R4.2"));
}

TEST_F(Compiler, PinsAreFoundAtAnyCoordinatesButOnlyOnNumberedSymbolsAndPlacedTerminals)
{
    resistor(1, {0, 0});
    resistor(2, {-1, -700});
    resistor(0, {2000, 0});
    gate(1, 0, {3000, 0});
    gate_device().terminals[2].name = unplaced_terminal_mark;
    wire({{0, 0}, {-1, -700}}, "A");
    // This runs from R1.1 to a symbol numbered 0, and the next wire goes on to an output whose
    // terminal is marked unplaced. Neither adds a pin, so R1.1 stands alone in its net.
    wire({{-400, 0}, {2000, 0}});
    wire({{2000, 0}, {3000, 0}});
    EXPECT_THAT(nets(), ElementsAre(": R1.1", "A: R1.2 R2.2"));
    EXPECT_EQ(compile().unassigned_symbols, 1);
}

TEST_F(Compiler, NamesJoinPinsAcrossPagesAndThroughBuses)
{
    resistor(1, {1000, 0});
    resistor(2, {2000, 0});
    resistor(3, {3000, 0});
    // The name of a bus is not given to the pins that reach it, and wires ending on it are joined
    // by their own names alone: D0 links R1 with R3 and leaves R2 apart.
    wire({{1000, 500}, {3000, 500}}, "IGNORED", bus_size_index);
    wire({{1000, 0}, {1000, 200}});
    wire({{1000, 200}, {1000, 500}}, "D0");
    wire({{2000, 0}, {2000, 500}}, "D1");
    wire({{3000, 0}, {3000, 500}}, "D0");
    dot({2000, 500});
    page = 8;
    resistor(4, {1000, 0});
    resistor(5, {2000, 0});
    // This wire has the ordinary size, but with such a name it acts as a bus: R4.2 and R5.2 both
    // reach it and still stay in separate nets. Case counts too, so d1 is not D1.
    wire({{1000, 500}, {2000, 500}}, "D0:1");
    wire({{1000, 0}, {1000, 500}}, "D1");
    wire({{2000, 0}, {2000, 500}}, "d1");
    EXPECT_THAT(nets(), ElementsAre("D0: R1.2 R3.2", "D1: R2.2 R4.2", "d1: R5.2"));
}

TEST_F(Compiler, AllNamingErrorsAreReportedEachPinOnce)
{
    resistor(1, {1000, 0});
    resistor(2, {2000, 0});
    wire({{1000, 500}, {2000, 500}}, {}, bus_size_index);
    wire({{1000, 0}, {1000, 500}});
    wire({{1000, 0}, {1000, -500}});
    wire({{2000, 0}, {2000, 500}}, "A");
    wire({{2000, 0}, {2000, -500}}, "B");
    page = 2;
    resistor(3, {1000, 0});
    resistor(4, {2000, 0});
    wire({{600, 0}, {1000, 0}}, "A");
    wire({{1000, 0}, {1600, 0}}, "B");
    wire({{1600, 0}, {2000, 0}});

    const CompileOutcome outcome = compile();
    EXPECT_EQ(outcome.fault, CompileFault::naming_errors);
    // R1.2 reaches the bus by a wire without a name and is listed once although two wires meet
    // there. R2.2 has wires named A and B. On page 2 the names A and B meet in one net, so all
    // four of its pins are listed, each with the name it came by.
    EXPECT_EQ(outcome.fault_text,
              "Ambiguous bus spur at R1.2\n"
              "Multiple net name at part pin R2.2\n"
              "Naming conflict in net :-\n"
              "(A) R3.1                 (A) R3.2                 (B) R4.1                 \n"
              "(B) R4.2                 \n");
    EXPECT_THAT(job().parts, IsEmpty());
}

TEST_F(Compiler, NetNamesPassOverThePowerIndexes)
{
    for (int number = 1; number <= 249; ++number) {
        resistor(number, {1000, 100 * number});
        wire({{1000, 100 * number}, {1500, 100 * number}}, "S" + std::to_string(number));
    }
    EXPECT_EQ(nets()[247], "S248: R248.2");
    // Nets 246 and 247 are neighbours, but their name indexes jump from 247 to 256, which leaves
    // 248 to 255 for the eight power names.
    EXPECT_EQ(job().nets[246].name_index, 247);
    EXPECT_EQ(job().nets[247].name_index, 256);
}

TEST_F(Compiler, PartsKeepTheirPlacesAndThoseWithoutASymbolGo)
{
    job().parts = {{.ref{1, 9}},
                   {.ref{1, 2}, .type = "OLD", .code = "X17", .position{500, 600}, .placed = true}};
    resistor(10, {1000, 0});
    resistor(9, {2000, 0});
    gate(2, 1, {3000, 0});
    gate(2, 0, {4000, 0});
    compile();
    // IC9 has no symbol and goes, while IC2 keeps its place and code but takes its new type. Its
    // two sections make one part, and R9 comes before R10 because numbers are compared as numbers.
    EXPECT_THAT(part_texts(job()), ElementsAre("IC2 NAND,LS DIL8", "R9 RES AXIAL", "R10 RES AXIAL"));
    EXPECT_EQ(job().parts[0].position, (Point{500, 600}));
    EXPECT_TRUE(job().parts[0].placed);
    EXPECT_EQ(job().parts[0].code, "X17");
    EXPECT_EQ(job().parts[1].code, "    -");
}

TEST_F(Compiler, ADeviceThatIsMissingOrGetsNoPrefixFailsTheCompile)
{
    resistor(1, {1000, 0});
    for (PartPrefix& prefix : job().parameters.prefixes)
        prefix.code = "Z";
    EXPECT_THAT(compile().fault_text, HasSubstr("no room for 'R', the part prefix of device RES"));
    // With every prefix slot set to Z there was no room for R. Emptying one slot removes that
    // fault, so the next compile gets as far as the device's own missing prefix.
    job().parameters.prefixes[5].code.clear();
    job().devices[sample_resistor_index].prefix.clear();
    EXPECT_EQ(compile().fault_text, "Device RES has no part prefix");
    job().devices.clear();
    EXPECT_EQ(compile().fault, CompileFault::missing_devices);
    EXPECT_THAT(job().parts, IsEmpty());
}

TEST_F(Compiler, PowerPinsAndSignalsOfTheSameNameMakeOneNet)
{
    job().parameters.power_names = {"GND", "", "12V", "GND"};
    gate_device().power_pins = {{"VCC", 8}, {"GND", 7}, {"", 9}, {"VEE", 0}};
    gate(1, 0, {1000, 0});
    gate(1, 1, {2000, 0});
    gate(2, 0, {3000, 0});
    wire({{1000, 0}, {1000, 500}}, "GND");
    wire({{2000, 0}, {2000, 500}}, "12V");
    wire({{3000, 0}, {3000, 500}}, "OUT");
    // GND gathers the wired output IC1.3 and the power pin 7 of both parts, and IC1's power pins
    // appear once although it has two symbols. The power pin without a name and the one numbered 0
    // make no net.
    EXPECT_THAT(nets(),
                ElementsAre("12V: IC1.6", "OUT: IC2.3", "VCC: IC1.8 IC2.8", "GND: IC1.3 IC1.7 IC2.7"));
    EXPECT_EQ(job().nets[0].name_index, first_power_name_index + 2);
    // GND stands in slots 0 and 3 of the power names, and the net takes the later one.
    EXPECT_EQ(job().nets[3].name_index, first_power_name_index + 3);
    EXPECT_THAT(job().names, ElementsAre("", "", "OUT"));
}

TEST_F(Compiler, ANewPowerNameNeverTakesTheSlotOfAnother)
{
    gate(1, 0, {1000, 0});
    // All eight slots are full at the start, two of them differing from the wanted names only in
    // case and one holding the unused X. The eight names must still end up in a net each.
    job().parameters.power_names = {"a", "b", "C", "D", "E", "F", "G", "X"};
    for (const char* name : {"B", "A", "C", "D", "E", "F", "G", "H"})
        gate_device().power_pins.push_back({name, 8});
    EXPECT_THAT(nets(), testing::UnorderedElementsAre("A: IC1.8", "B: IC1.8", "C: IC1.8", "D: IC1.8",
                                                      "E: IC1.8", "F: IC1.8", "G: IC1.8", "H: IC1.8"));

    gate_device().power_pins.push_back({"NINTH", 7});
    // Stage texts and warnings go into one list, so the entry just before a warning tells which
    // stage raised it.
    struct Stages : Progress {
        void status(std::string_view text) override { seen.emplace_back(text); }
        std::vector<std::string> seen;
    } stages;
    const auto warn = [&](std::string_view text) { stages.seen.push_back("! " + std::string(text)); };
    EXPECT_TRUE(circomp_compile(stages, warn).too_many_power_names);
    EXPECT_THAT(job().nets, IsEmpty());
    EXPECT_THAT(stages.seen, testing::IsSupersetOf({"Generating wiring power segment"}));
    const auto warned = std::ranges::find(stages.seen, "! More that 8 power names used");
    ASSERT_NE(warned, stages.seen.end());
    EXPECT_EQ(warned[-1], "Generating wiring power segment");
}

TEST_F(Compiler, TwoDevicesShareAReferenceOnlyWithPinsOfTheirOwn)
{
    job().devices[sample_resistor_index].prefix = gate_device().prefix;
    resistor(1, {1000, 1000});
    gate(1, 0, {3000, 1000});
    const CompileOutcome outcome = compile();
    EXPECT_EQ(outcome.fault, CompileFault::bad_reference);
    EXPECT_EQ(outcome.fault_text, "Devices RES and NAND are both allocated to IC1");
    EXPECT_THAT(job().parts, IsEmpty());

    // The resistor symbol had pins 1 and 2, which the gate also uses. With pins 8 and 9 nothing
    // overlaps, so both devices become a single part IC1.
    circuit().symbols.front().pins = {8, 9};
    EXPECT_EQ(compile().fault, CompileFault::none);
    EXPECT_EQ(job().parts.size(), 1U);
}

} // namespace
} // namespace tessel
