// One board from an empty job to the files for the factory, with nothing but the shipped libraries.
#include "database/job.h"
#include "database/pins.h"
#include "make_data/sample_board.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "support/gerbv.h"
#include "support/list_texts.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

#include <set>

namespace tessel {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr int silk_layer = 3;
constexpr const char* tenth_inch_grid = "Grid/0.1 \"";

/// The texts of the files.
struct FactoryFiles {
    std::string top, bottom, silk, dcodes, drill, tools;
};

// The helpers work the program through its menus, dialogs and clicks, while job() shows the tests
// the database that results. They build on each other: placing needs the parts that a compile
// makes, and digitising needs those parts placed.
class WholeBoard : public testing::Test {
protected:
    // The item is chosen once and stays in force for the clicks, so a wire of several points is
    // one choice and one run of clicks.
    void use(std::string_view item, const std::vector<Point>& clicks)
    {
        app.menu(item);
        for (const Point at : clicks)
            app.click(at);
    }

    void draw_circuit()
    {
        app.menu("Circuit/Edit");
        app.menu(tenth_inch_grid);
        std::set<std::string> in_tray;
        for (const sample_board::Symbol& symbol : sample_board::symbols) {
            // insert() reports true just for the first symbol of a device. A device used three
            // times is thus fetched from the library once and picked from the tray twice.
            if (in_tray.insert(symbol.device).second) {
                app.menu("Tray/Add from Library Volume");
                app.double_click("defndl.v00");
                app.double_click("\t0\t" + symbol.device);
                app.press("Add to Tray");
                app.double_click("+  " + symbol.device);
            } else {
                app.double_click(symbol.device);
            }
            app.click(symbol.at);
            // A symbol goes down level and is then turned by a click on the same spot. An
            // orientation that is neither level nor mirrored gets a single Rotate.
            if (symbol.orientation != sample_board::level)
                use(symbol.orientation == sample_board::mirrored ? "Symbol/Flip" : "Symbol/Rotate",
                    {symbol.at});
            if (!symbol.value.empty()) {
                app.menu("Symbol/Set Value");
                app.fill("Value", symbol.value);
                app.click(symbol.at);
            }
        }
        for (const std::vector<Point>& wire : sample_board::wires)
            use("Wires/Insert Connection", wire);
        app.menu("SigNames/Add");
        for (const sample_board::SignalName& name : sample_board::signal_names) {
            app.fill("SigName", name.text);
            app.click(name.on_wire);
        }
        // The numbers depend on where the symbols lie, so this waits until all are placed. The
        // expected nets name parts by these numbers.
        app.menu("Allocate/Auto Allocate Everything");
        app.menu("File/Close Circuit");
    }

    void compile()
    {
        app.menu("Circuit/Compile");
        app.press("Compile");
        EXPECT_TRUE(app.shows("Compilation complete"));
        app.key(Qt::Key_Return);
    }

    void draw_profile()
    {
        app.menu("Artwork/Define Profile");
        app.menu(tenth_inch_grid);
        use("Outline/Add Line", sample_board::profile);
        app.menu("File/Close Profile");
    }

    void place_parts()
    {
        app.menu("Artwork/Place Parts");
        // Parts/Place stays chosen for the whole loop. Turning needs another menu item, so it
        // waits for a second loop, which finds each part by the spot where it was put down.
        app.menu("Parts/Place");
        for (const sample_board::Part& part : sample_board::parts) {
            app.press("Choose a part");
            app.double_click(part.reference);
            app.click(part.at);
        }
        for (const sample_board::Part& part : sample_board::parts) {
            for (int turn = 0; turn < orientation_turns(part.orientation); ++turn)
                use("Parts/Rotate", {part.at});
        }
        app.menu("File/Close Layout");
    }

    void digitise_and_route()
    {
        app.menu("Artwork/Pads && Tracks Digitise");
        app.press("Digitise Partpads");
        app.fill("Power Width", std::to_string(sample_board::power_size_index));
        app.press("Digitise Tracks");
        app.press("Ok");
        app.menu("Artwork/Rip/Retry Autorouter");
        app.press("Start Routing");
        app.press("Save Routing Results");
        app.menu("File/Close Autorouter");
        EXPECT_THAT(job().routes, IsEmpty());
    }

    void write_silk_screen()
    {
        app.menu("Artwork/Silk Screen Generation");
        app.press("Normal component side/Create Outlines");
        app.press("Normal component side/Create Labels");
        app.press("OK");
    }

    // The result is read both from the dialog's text and from the flags in the job, so an error
    // recorded in either place fails the test.
    void check_clean()
    {
        app.menu("Artwork/Trace/Check Artwork");
        app.fill("Minimum Clearance", "0.010");
        app.press("Clearance Check & Connectivity Tracer/Start");
        app.press("Connectivity Checker/Start");
        EXPECT_TRUE(app.shows("Check complete - no errors found"));
        app.press("Close");
        EXPECT_THAT(job().flags, IsEmpty());
    }

    FactoryFiles write_factory_files()
    {
        FactoryFiles files;
        app.menu("File/Outputs/Gerber Photoplot");
        // The board's corner lies one target offset from the origin, so the plots need no shift to meet the
        // holes.
        files.top = plot({drilled_layer, top_layer});
        // The drilled layer is in this plot as in the top one, which is why pins and vias are
        // expected as pads on both sides.
        files.bottom = plot({drilled_layer, bottom_layer});
        files.silk = plot({silk_layer});
        files.dcodes = written_by("File/Write Dcodes File");
        app.press("Close");
        app.menu("File/Outputs/Drill Data Production");
        files.drill = written_by("File/Save Drill Data");
        files.tools = written_by("File/Save Tool Information");
        app.press("Close");
        return files;
    }

    void open(const std::string& path)
    {
        app.menu("File/Open Job");
        app.choose_file(path);
    }

    AppDriver app;

private:
    std::string plot(const std::set<int>& layers)
    {
        // Each box is set on or off, not just ticked, since the dialog stays open between plots
        // and could otherwise carry over the layers of the last one.
        for (int layer = 0; layer <= silk_layer; ++layer)
            app.check(std::to_string(layer), layers.contains(layer));
        return written_by("File/Write Gerber File");
    }

    std::string written_by(std::string_view item)
    {
        // The running number keeps files from overwriting each other: a first set is out1.txt to
        // out6.txt, and a second set in the same test is out7.txt to out12.txt.
        const std::string name = "out" + std::to_string(++written_) + ".txt";
        app.menu(item);
        app.choose_file(app.home().path(name));
        // A command may finish without a message, but if there is one it has to report success.
        if (!app.message().empty()) {
            EXPECT_THAT(app.answer(), HasSubstr("File write complete"));
        }
        return app.home().read(name);
    }

    int written_ = 0;
};

/// The pin numbers are those of the data sheets.
void expect_the_beacons_nets()
{
    // Each text is the net's name, a colon and its pins, so a net without a name begins with the
    // colon. The nets may come in any order, but the pins within a text may not. The 14 texts hold
    // 50 pins: 8 of IC1, 14 of IC2, 12 of R1 to R6, 6 of C1 to C3, 8 of D1 to D4 and 2 of J1.
    EXPECT_THAT(net_texts(job()),
                UnorderedElementsAre("VCC: IC1.4 IC1.8 IC2.1 IC2.4 IC2.10 IC2.13 IC2.14 R1.1 C3.1 J1.1",
                                     "GND: IC1.1 IC2.7 C1.2 C2.2 C3.2 D1.2 D2.2 D3.2 D4.2 J1.2",
                                     ": IC1.7 R1.2 R2.1", ": IC1.2 IC1.6 R2.2 C1.1", ": IC1.5 C2.1",
                                     "CLK: IC1.3 IC2.3 IC2.11", "QA: IC2.5 IC2.12 R3.1", "QB: IC2.9 R4.1",
                                     "/QA: IC2.6 R5.1", "/QB: IC2.2 IC2.8 R6.1", ": R3.2 D1.1", ": R4.2 D2.1",
                                     ": R5.2 D3.1", ": R6.2 D4.1"));
}

std::vector<Point> flashes_in(const std::vector<Exposure>& exposures)
{
    std::vector<Point> flashes;
    for (const Exposure& exposure : exposures) {
        // An exposure that ends where it began is a flash; one with two distinct ends is a drawn
        // stroke.
        if (exposure.from == exposure.to)
            flashes.push_back(exposure.from);
    }
    return flashes;
}

/// Every pin and via has a hole and a pad on both sides, and each side has its own tracks and no others.
void expect_gerbv_finds_the_board(const FactoryFiles& files)
{
    std::vector<Point> holes;
    const PinLocator pins{job().parts, job().outlines};
    for (const PartRecord& part : job().parts) {
        // Pins count from 1, and the loop ends at the first number for which place_pin() gives
        // nothing, so no pin count is needed.
        for (int pin = 1; const auto pad = place_pin(part, *pins.outline(part.ref), pin); ++pin)
            holes.push_back(pad->position);
    }
    // These are the same 50 pins as in the nets, since this board leaves none unconnected. Vias
    // join the list only afterwards, as their number depends on the routing.
    EXPECT_THAT(holes, SizeIs(50));
    for (const Item& item : job().layers[drilled_layer]) {
        if (is_via(item))
            holes.push_back(item.position());
    }
    // The match is one to one in any order, so a missing, extra or doubled hole fails.
    EXPECT_THAT(flashes_in(gerbv_read_holes(files.drill, files.tools)), UnorderedElementsAreArray(holes));

    for (const int layer : {top_layer, bottom_layer}) {
        auto seen = gerbv_read_plot(layer == top_layer ? files.top : files.bottom, files.dcodes);
        EXPECT_THAT(flashes_in(seen), UnorderedElementsAreArray(holes));
        std::erase_if(seen, [](const Exposure& exposure) { return exposure.from == exposure.to; });
        std::vector<Exposure> strokes;
        for (const Item& track : job().layers[layer]) {
            const int width = job_parameters().sizes[track.size_index].track;
            // A track of three points makes two strokes, each as wide as the track's entry in the
            // size table says.
            for (int end = 1; end < track.point_count(); ++end)
                strokes.push_back({track.points[end - 1], track.points[end], width});
        }
        EXPECT_THAT(seen, UnorderedElementsAreArray(strokes));
    }
    // One horizontal line, 250 long and 8 wide, stands for the whole silk screen, whose other
    // lines are not compared.
    const Exposure side_of_r1{{1475, 2350}, {1725, 2350}, 8};
    EXPECT_THAT(gerbv_read_plot(files.silk, files.dcodes), Contains(side_of_r1));
}

TEST_F(WholeBoard, GoesFromAnEmptyJobToTheFactoryAndAgainAfterReopening)
{
    app.menu("File/New Job");
    draw_circuit();
    compile();
    expect_the_beacons_nets();
    draw_profile();
    place_parts();
    digitise_and_route();
    write_silk_screen();
    check_clean();
    const FactoryFiles files = write_factory_files();
    expect_gerbv_finds_the_board(files);

    app.menu("File/Save As");
    app.choose_file(app.home().path("board.t2"));
    // This has to be a copy, because job() gives the live job, which the restart and reopening
    // replace.
    Design saved = job();
    saved.parameters.planes[drilled_layer] = plane_drilled_pads; // Implied, and so set by every load.
    app.restart();
    open(app.home().path("board.t2"));
    EXPECT_TRUE(saved == job());
    compile();
    EXPECT_EQ(job().parts, saved.parts);
    EXPECT_EQ(job().nets, saved.nets);
    check_clean();
    const FactoryFiles again = write_factory_files();
    // These texts must match character for character. The dcodes and tools are not compared
    // directly but are used again in the reading by gerbv below.
    EXPECT_EQ(again.top, files.top);
    EXPECT_EQ(again.bottom, files.bottom);
    EXPECT_EQ(again.silk, files.silk);
    EXPECT_EQ(again.drill, files.drill);
    expect_gerbv_finds_the_board(again);
}

TEST_F(WholeBoard, TheShippedSampleIsThatBoardAndIsReadyForTheFactory)
{
    // Nothing is drawn in this test, so the file itself has to hold the placed and routed board,
    // and the compile must leave that layout fit to pass the checks.
    open(join_path(install_folder(), "SampleDesigns/" + sample_board::file_name));
    compile();
    expect_the_beacons_nets();
    check_clean();
    expect_gerbv_finds_the_board(write_factory_files());
}

TEST_F(WholeBoard, ALookRoundTheShippedSampleLeavesNothingToSave)
{
    open(join_path(install_folder(), "SampleDesigns/" + sample_board::file_name));
    const std::pair<const char*, const char*> editors[] = {
        {"Circuit/Edit", "Circuit"},
        {"Artwork/Define Profile", "Profile"},
        {"Artwork/Place Parts", "Layout"},
        {"Artwork/Editor", "Artwork"},
        {"Artwork/2 Layer AutoRouter", "Autorouter"},
        {"Artwork/Rip/Retry Autorouter", "Autorouter"},
    };
    // The close item bears the editor's name, which both autorouters share. Being back in util2
    // shows that the editor really closed.
    for (const auto& [entry, name] : editors) {
        app.menu(entry);
        app.menu(std::string("File/Close ") + name);
        EXPECT_EQ(app.module(), "util2") << entry;
    }
    app.menu("File/Close Job");
    // A question about saving would show up as a message here, so an empty one means that the
    // visits changed nothing.
    EXPECT_EQ(app.message(), "");
    EXPECT_EQ(app.module(), "tessel");
}

} // namespace
} // namespace tessel
