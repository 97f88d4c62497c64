/*
 * Drives the schematic editor through menus, clicks and typed replies, then checks what reaches
 * the job. The fixture starts a new job for each test, and most tests enter the editor with two
 * wired resistors already checked in. Edits reach the job's circuit when the editor closes or the
 * job is saved, so tests look at their results after `close` or a Save As. Coordinates are
 * thousandths of an inch with y pointing up: a text height of 0.2 is stored as 200.
 */
#include "database/checkout.h"
#include "database/config.h"
#include "database/files/master_files.h"
#include "database/job.h"
#include "editing/ui/view.h"
#include "graphics/printing.h"
#include "schematic/common/ui/volume_picker.h"
#include "schematic/editor/symbols.h"
#include "schematic/editor/ui/settings_dialogs.h"
#include "support/circuit_fixtures.h"
#include "support/ui/app_driver.h"

#include <QPainter>
#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::vector<Point>>;

struct SchematicEditor : testing::Test {
    SchematicEditor() { app.menu("File/New Job"); }

    /// R and R at (3000, 4000) and (6000, 4000), with a wire between them.
    void open_with_two_resistors()
    {
        auto schematic = sample_schematic();
        circuit_editor::place_symbol(schematic, sample_resistor_index, {3000, 4000});
        circuit_editor::place_symbol(schematic, sample_resistor_index, {6000, 4000});
        // The ends lie 200 inside the two positions, on the pins that face each other: 3000 + 200
        // and 6000 - 200.
        schematic.wires() = {make_track(wire_size_index, {{3200, 4000}, {5800, 4000}})};
        // Library and circuit must both be in the job before the menu opens the editor, which
        // loads them from there.
        job_checkin_devices(schematic.library);
        job_checkin_circuit(schematic.circuit);
        app.menu("Circuit/Edit");
    }

    // The reference points into the job, so it is good only until the job's circuit is replaced.
    // `value` throws if the job has no circuit.
    const Circuit& close()
    {
        app.menu("File/Close Circuit");
        return job().circuit.value();
    }

    void reply(const std::string& text) { app.type(text + "\n"); }

    /// The region begins small, near the lower left of the view.
    void frame_region(const Box& region)
    {
        app.menu("Window/Define");
        // In each pair the first click picks the corner from its own side and the second puts it
        // down. The upper corner goes first; the lower one, moved first, could pass beyond it.
        for (const Point corner : {region.high, region.low}) {
            app.click(corner == region.high ? Point{12000, 9000} : Point{1000, 1000});
            app.click(corner);
        }
    }

    AppDriver app;
};

TEST_F(SchematicEditor, ACircuitDrawnFromAVolumeIsSavedFromInsideTheEditor)
{
    ASSERT_TRUE(lib_dev_save_volume({sample_resistor(), sample_gate()}, *cfg_master_devicelibs_dir(), 5));
    // A copy, because loading the saved design replaces the job's parameters.
    const SizesTable sizes = job_parameters().sizes;
    app.menu("Circuit/Edit");
    app.menu("Tray/Add from Library Volume");
    app.double_click("defndl.v05");
    app.double_click("\t5\tNAND");
    // "e" matches RES but not NAND, so the filter ignores case. The count of two below shows that
    // NAND stays selected while hidden.
    app.fill("Name contains", "e");
    app.focus("Name contains");
    app.type("\n");
    app.pick("\t5\tRES");
    app.press("Select");
    EXPECT_THAT(app.lines(), ElementsAre("**\t5\tRES"));
    EXPECT_TRUE(app.shows("2 devices selected"));
    app.press("Add to Tray");

    app.double_click("+  NAND");
    // The two clicks place the two gates of one package: the first gets pins 1 to 3, the second
    // pins 4 to 6.
    app.click({3000, 4000});
    app.click({6000, 5000});
    EXPECT_THAT(app.lines(), ElementsAre("NAND", "+  RES"));
    app.pick("+  RES");
    app.click({6000, 3000});

    app.menu("Wires/Insert Connection");
    app.click({3300, 4000});
    // Where the pointer passes settles which way the wire bends: this move puts the corner at
    // (5700, 4000).
    app.move_to({4000, 4000});
    app.click({5700, 4900});
    app.click({4500, 4000});
    app.move_to({4500, 3500});
    app.click({5800, 3000});

    app.menu("SigNames/Add");
    app.click({4000, 4000});
    EXPECT_EQ(app.answer(), "No signal name entered");
    app.fill("SigName", "D7");
    // The right click names the wire D7 and steps the field to D8. The next click finds the wire
    // named already, so one name remains.
    app.right_click({4000, 4000});
    EXPECT_EQ(app.value("SigName"), "D8");
    app.click({4000, 4000});
    EXPECT_EQ(app.prompt(), "Signal is already named.");

    app.menu("Symbol/Set Value");
    app.fill("Value", "123456789012");
    app.click({6000, 3000});
    app.menu("Allocate/Key Allocate Selected");
    app.click({6000, 3000});
    // The reply is put after the symbol's own letter and capitalised, giving RN1. After the
    // refusal the symbol has to be clicked again.
    reply("n1");
    EXPECT_EQ(app.prompt(), "Bad partcode (RN1).");
    app.click({6000, 3000});
    reply("9");
    // The part numbered 9 by hand keeps its number.
    app.menu("Allocate/Auto Allocate Everything");

    app.menu("File/Save As");
    app.choose_file(app.home().path("gates.t2"));
    // Loaded from the file, so the checks below see what was written and not what the editor still
    // held.
    ASSERT_TRUE(job_load_design(app.home().path("gates.t2")));
    const Circuit& circuit = job().circuit.value();
    EXPECT_EQ(job_parameters().sizes, sizes);
    EXPECT_THAT(job().devices, ElementsAre(sample_gate(), sample_resistor()));
    EXPECT_THAT(circuit.symbols,
                ElementsAre(CircuitSymbol{{3000, 4000}, 0, 0, 1, "NAND", 0, 1, {1, 2, 3}},
                            CircuitSymbol{{6000, 5000}, 0, 0, 1, "NAND", 1, 1, {4, 5, 6}},
                            CircuitSymbol{{6000, 3000}, 1, 0, 1, "123456789012", 0, 9, {1, 2}}));
    // The second wire ended in the middle of the first, which was cut in two at (4500, 4000),
    // where the junction sits.
    EXPECT_EQ(points_of(circuit.page_wires(1)), (Lines{{{5700, 4900}, {5700, 4000}, {4500, 4000}},
                                                       {{4500, 4000}, {3300, 4000}},
                                                       {{5800, 3000}, {4500, 3000}, {4500, 4000}}}));
    EXPECT_THAT(circuit.junctions, ElementsAre(CircuitJunction{{4500, 4000}, 1}));
    ASSERT_EQ(circuit.signal_names.size(), 1u);
    // The name was clicked at (4000, 4000), which lies on the second piece, index 1.
    EXPECT_EQ(circuit.signal_names[0].wire, 1);
}

TEST_F(SchematicEditor, PlacedAndMovedSymbolsLandOnHalfThePitchThatThePaneShows)
{
    open_with_two_resistors();
    EXPECT_EQ(app.pane(Pane::grid_info), "Grid : 0.200 IN");
    app.menu("Tray/Add from Job Library");
    app.double_click("\tJob\tRES");
    app.press("Add to Tray");
    app.double_click("RES");
    // The pitch is 200, so positions round to steps of 100: (4630, 5338) becomes (4600, 5300).
    app.click({4630, 5338});

    app.move_to({4500, 4000});
    app.key(Qt::Key_F1);
    EXPECT_EQ(app.pane(Pane::grid_info), "Grid : 0.100 IN");
    // F1 has halved the pitch to 100, and positions now round to steps of 50: (4612, 6338) becomes
    // (4600, 6350).
    app.click({4612, 6338});
    app.menu("Symbol/Move");
    app.click({6000, 4000});
    app.click({6013, 4362});

    const Circuit& circuit = close();
    std::vector<Point> datums;
    for (const CircuitSymbol& symbol : circuit.symbols)
        datums.push_back(symbol.position);
    EXPECT_THAT(datums,
                ElementsAre(Point{3000, 4000}, Point{6000, 4350}, Point{4600, 5300}, Point{4600, 6350}));
    // The end on the moved symbol rises by 350 with it, while the other end stays.
    EXPECT_EQ(points_of(circuit.page_wires(1)), (Lines{{{3200, 4000}, {5800, 4350}}}));
}

TEST_F(SchematicEditor, SymbolsAndCornersMoveWithTheirWiresAndBandsLeaveNoTrace)
{
    open_with_two_resistors();
    const QImage before = app.picture();
    app.menu("Symbol/Move");
    app.click({3000, 4000});
    app.move_to({4000, 6000});
    EXPECT_NE(app.picture(), before);
    // The right click abandons the move, and the picture must match the first one pixel for pixel.
    app.right_click({4000, 6000});
    EXPECT_EQ(app.picture(), before);

    app.click({3000, 4000});
    app.click({3000, 6000});
    app.menu("Symbol/Rotate");
    // The turn carries the wire's end from (3200, 6000) to (3000, 5800).
    app.click({3000, 6000});
    app.menu("Symbol/Align X");
    // Sets the x to align to. The right click on the second symbol then moves it from 6000 to
    // 7000, and its wire end from 5800 to 6800.
    app.click({7000, 2000});
    app.right_click({6000, 4000});
    app.menu("Wires/Add Point");
    // The wire now slants from (3000, 5800) to (6800, 4000), and this is its midpoint. The next
    // click places the new corner.
    app.click({4900, 4900});
    app.click({3000, 3000});
    app.check("WireLock", false);
    app.menu("Wires/Move Point");
    app.click({3000, 3000});
    app.click({3000, 4000});
    app.menu("Wires/Toggle Signal/Bus Width");
    app.click({5000, 4000});
    EXPECT_THAT(close().page_wires(1),
                ElementsAre(make_track(bus_size_index, {{3000, 5800}, {3000, 4000}, {6800, 4000}})));
}

TEST_F(SchematicEditor, AWireSurvivesZoomingAndEndsWithAnyOtherCommand)
{
    open_with_two_resistors();
    app.menu("Wires/Insert Connection");
    app.click({6200, 4000});
    app.move_to({6500, 4000});
    app.menu("View/Zoom In");
    app.click({6500, 4000});
    app.menu("Grid/On/Off");
    EXPECT_EQ(app.mode_word(), "WIRES:INSERT");
    app.click({7000, 4000});
    // The wire is stored from its last point to its first. The corner clicked at 6500 lies on the
    // straight line between them and is dropped.
    EXPECT_EQ(points_of(close().page_wires(1)).back(), (std::vector<Point>{{7000, 4000}, {6200, 4000}}));
}

TEST_F(SchematicEditor, PagesStayInRangeAndTheNextVisitOpensWhereThisOneEnded)
{
    open_with_two_resistors();
    app.menu("Allocate/Auto Allocate Everything");
    app.press("<");
    // A page out of range is refused, and the field goes back to 1.
    app.fill("Page", "20");
    EXPECT_EQ(app.value("Page"), "1");
    app.fill("Page", "7");
    app.press(">");
    // From page 7 the first press leads to 8, and the second stays there.
    app.press(">");
    app.menu("Non Electrical/Add Line");
    app.click({2000, 2000});
    app.click({3000, 2000});
    app.menu("View/Zoom In");
    // Leaves no line of its own: page 8 ends up with the one drawn before the zoom.
    app.click({3000, 3000});
    const SavedView view = view_current();
    EXPECT_EQ(points_of(close().page_graphics(8)), (Lines{{{2000, 2000}, {3000, 2000}}}));

    app.menu("Circuit/Edit");
    EXPECT_EQ(app.value("Page"), "8");
    EXPECT_EQ(view_current(), view);
    app.menu("Symbol/Find");
    reply("r3");
    EXPECT_EQ(app.prompt(), "R3 not found.");
    // A name that isn't found leaves the question open, so the next reply needs no menu.
    reply("r2");
    EXPECT_EQ(app.value("Page"), "1");
    EXPECT_EQ(view_zoom(), 4);
}

TEST_F(SchematicEditor, F2StepsOutAndThenActsAsSpace)
{
    open_with_two_resistors();
    const SavedView home = view_current();
    app.move_to({6000, 4000});
    // Scrolled but not zoomed in, the view goes home on a single press. Two zoom steps in, as
    // below, a press comes out by one step.
    view_set_current({home.origin + Point{2000, 1000}, home.zoom});
    app.key(Qt::Key_F2);
    EXPECT_EQ(view_current(), home);

    view_set_current({home.origin, home.zoom + 2});
    app.key(Qt::Key_F2);
    EXPECT_EQ(view_zoom(), home.zoom + 1);
}

TEST_F(SchematicEditor, ARegionIsTurnedAndItsMacroPastesIntoANewJob)
{
    open_with_two_resistors();
    frame_region({{2000, 3000}, {7000, 5000}});
    app.menu("Window/Rotate");
    // The click becomes the upper left corner of the turned region, now 2000 wide and 5000 high
    // with its lower left at (8000, 3000). The wire's first end, 1200 right of and 1000 above the
    // old lower left, comes to (9000, 6800).
    app.click({8000, 8000});
    app.menu("Window/Go !");
    EXPECT_EQ(app.mode_word(), "WINDOW:READY");
    app.menu("Window/Macro Generate");
    app.menu("Window/Go !");
    // A name that would lead out of the folder is refused and asked for again.
    reply("../x");
    EXPECT_THAT(app.answer(), HasSubstr("cannot contain"));
    reply("pair");
    EXPECT_EQ(points_of(close().page_wires(1)), (Lines{{{9000, 6800}, {9000, 4200}}}));

    app.menu("File/Close Job");
    app.answer("No");
    app.menu("File/New Job");
    app.menu("Circuit/Edit");
    app.menu("Tray/Add Macros");
    app.double_click("\tMacro\tPAIR");
    app.press("Add to Tray");
    app.double_click("*  PAIR");
    // Here the click gives the lower left corner: the wire lies 1000 to the right of it and runs
    // from 3800 to 1200 above it.
    app.click({2000, 2000});
    app.press("Delete");
    const Circuit& circuit = close();
    EXPECT_EQ(points_of(circuit.page_wires(1)), (Lines{{{3000, 5800}, {3000, 3200}}}));
    EXPECT_EQ(circuit.symbols.size(), 2u);
    EXPECT_TRUE(circuit.tray.empty());
    // The macro brings its device along, since the new job began without one.
    EXPECT_THAT(job().devices, ElementsAre(sample_resistor()));
}

TEST_F(SchematicEditor, TheMacroNameIsAskedOverAWholePage)
{
    open_with_two_resistors();
    const QImage page = app.picture();
    // The region's lower edge runs along the wire, so any trace of the frame would spoil the
    // comparison below.
    frame_region({{2000, 4000}, {7000, 5000}});
    app.menu("Window/Macro Generate");
    app.menu("Window/Go !");
    EXPECT_EQ(app.picture(), page);
    // An empty name calls the macro off and returns to the framed region.
    reply("");
    EXPECT_EQ(app.mode_word(), "WINDOW:READY");
}

TEST_F(SchematicEditor, ANoteIsCheckedInWhileItsMenuIsStillInUse)
{
    app.menu("Circuit/Edit");
    app.menu("Non Electrical/Text Height");
    reply("0.2");
    reply("Rev A");
    app.click({3000, 3000});
    app.menu("Non Electrical/Rotate Text");
    app.click({3000, 3000});
    app.menu("File/Save As");
    app.choose_file(app.home().path("note.t2"));
    // Read without closing the editor: Save As has to check the note in while the Rotate Text
    // command is still active.
    EXPECT_THAT(job().circuit.value().page_graphics(1),
                ElementsAre(marked_new(make_text(0, {3000, 3000}, 200, 1, "Rev A"))));
}

TEST_F(SchematicEditor, APrintedPageHoldsTheChosenFeatures)
{
    open_with_two_resistors();
    // Puts another page on the screen, so that printing page 1 shows the argument counts and not
    // the page in view.
    app.press(">");
    const auto ink_on_the_wire = [&](int page) {
        QImage paper{1000, 1000, QImage::Format_RGB32};
        paper.fill(Qt::white);
        app.run([&] {
            QPainter painter{&paper};
            // With the flip below, a point (x, y) lands on pixel (x - 4000, 4500 - y). The middle
            // of the wire, (4500, 4000), thus falls on (500, 500).
            painter.translate(-4000, 4500);
            painter.scale(1, -1);
            graf_begin_print(painter, {.page = page});
        });
        return paper.pixelColor(500, 500);
    };
    const auto switch_off = [&](std::string_view feature) {
        app.run(circuit_editor::cir_edit_print_features);
        app.check(feature, false);
        app.press("OK");
    };
    EXPECT_EQ(ink_on_the_wire(1), Qt::black);
    EXPECT_EQ(ink_on_the_wire(2), Qt::white);
    switch_off("Plot In Black");
    // The features stay switched off from one print to the next, so this one and the last are in
    // colour.
    EXPECT_EQ(ink_on_the_wire(1), Qt::yellow);
    switch_off("Connections");
    EXPECT_EQ(ink_on_the_wire(1), Qt::white);
}

TEST_F(SchematicEditor, SetupChangesSheetsAndSizesOnlyOnOk)
{
    app.menu("Circuit/Edit");
    const int zoom = view_zoom();
    for (const char* button : {"Cancel", "OK"}) {
        // On the second round this shows that Cancel changed nothing.
        EXPECT_EQ(view_zoom(), zoom);
        app.menu("CircuitSetup/Setup Editor");
        app.choose("Page 1", "A2");
        app.fill("Bus Width (mil)", "70");
        app.press(button);
    }
    // The larger A2 sheet needs one zoom step less to fit.
    EXPECT_EQ(view_zoom(), zoom - 1);
    EXPECT_EQ(close().header.bus_width, 70);
}

TEST_F(SchematicEditor, ACircuitWithAMissingDeviceIsReportedAndLeftAlone)
{
    const Circuit circuit{.header = new_circuit_header(), .devices{{"GONE"}, {"UNUSED"}}, .symbols{{}}};
    job_checkin_circuit(circuit);
    app.menu("Circuit/Edit");
    // The editor isn't entered at all, and the circuit stays as it was checked in.
    EXPECT_EQ(app.module(), "util2");
    EXPECT_THAT(app.report("Circuit loading error"), HasSubstr("GONE"));
    EXPECT_EQ(job().circuit, circuit);
}

TEST_F(SchematicEditor, TheVolumePickerMakesOnlyVolumesThatAreNew)
{
    const std::string folder = *cfg_master_devicelibs_dir();
    ASSERT_TRUE(lib_dev_save_volume({sample_gate()}, folder, 7));
    // Declared outside the lambda because the picker is still open when `run` returns, and sets it
    // only after the last reply.
    std::optional<int> chosen;
    app.run([&] { chosen = dev_choose_volume("Library volumes", "Open", NewVolume::allowed); });
    app.press("New Volume");
    reply("7");
    EXPECT_EQ(app.answer(), "Volume V07 already exists");
    // After a refusal the number is asked for again. Text that is no number gets the same message
    // as one out of range.
    reply("x");
    EXPECT_EQ(app.answer(), "Library volume number must be in range 0 - 99");
    reply("12");
    EXPECT_EQ(chosen, 12);
    EXPECT_THAT(lib_dev_list_volumes(folder), Contains(12));
}

} // namespace
} // namespace tessel
