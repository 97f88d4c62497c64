/*
 * Edits the placement of a small board of two ICs and a resistor with menu commands and clicks,
 * then compares the job's parts, nets and settings. A test first alters its own design, and open()
 * hands that to the job and starts the editor. Edits are read from the job after close(), since
 * leaving with Escape drops them. Other checks look at the editor while it runs, through its
 * prompts, its picture and its view.
 */
#include "database/job.h"
#include "editing/ui/view.h"
#include "schematic/editor/symbols.h"
#include "support/gate_board.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Point ic1{2000, 2000};
constexpr Point ic2{3000, 2000};
constexpr Point r1{2000, 3000};

struct Placement : testing::Test {
    AppDriver app;
    Design design = gate_board();

    Placement() { app.menu("File/New Job"); }

    void open()
    {
        job_adopt(design);
        app.menu("Artwork/Place Parts");
    }

    // Closing is what brings the edits into the job. The result refers to the job's own list and
    // is not a copy.
    const PartList& close()
    {
        app.menu("File/Close Layout");
        return job().parts;
    }

    void use(std::string_view item, std::initializer_list<Point> clicks)
    {
        app.menu(item);
        for (const Point at : clicks)
            app.click(at);
    }
};

TEST_F(Placement, RefusesAJobWithoutPartsOrWithBadData)
{
    app.menu("Artwork/Place Parts");
    EXPECT_EQ(app.answer(), "Cannot place parts.  There is no parts list");

    // An outline that cannot be found keeps the editor from opening: the utility module stays in
    // front with a report.
    design.parts[0].outline = "ODD";
    open();
    EXPECT_EQ(app.module(), "util2");
    EXPECT_THAT(app.report("Part placement error"), HasSubstr("Outline ODD not found"));
}

TEST_F(Placement, PlacesPartsChosenFromTheBarAndCarriesTheOrientationOn)
{
    // IC2 and R1 lose their positions and IC1 keeps its own, so two parts remain to be placed.
    design.parts[1].position = design.parts[2].position = {};
    open();
    EXPECT_EQ(app.answer(), "There are unplaced parts");
    EXPECT_FALSE(app.is_enabled("Next part"));
    app.menu("Nets/Show Signals");
    app.menu("Parts/Place");
    EXPECT_THAT(app.value("Current part"), StartsWith("IC2"));
    app.press("Next part");
    EXPECT_THAT(app.value("Current part"), StartsWith("R1"));
    app.press("Choose a part");
    app.double_click("IC2");

    app.move_to(ic2);
    app.type("r");
    // Placing IC2 takes up R1 by itself, with the rotation already chosen, so the second click
    // needs neither a selection nor another turn.
    app.click({4000, 3000});
    app.click({3000, 3500});
    EXPECT_EQ(app.value("Current part"), "All Placed");
    const PartList& parts = close();
    EXPECT_EQ(parts[1].position, (Point{4000, 3000}));
    EXPECT_EQ(parts[2].position, (Point{3000, 3500}));
    EXPECT_EQ(parts[1].rotation, 1);
    EXPECT_EQ(parts[2].rotation, 1);
}

TEST_F(Placement, ADragThatIsGivenUpLeavesThePartAndThePictureAsTheyWere)
{
    design.parameters.display = {.part_pads = true, .show_signals = true, .show_power = true};
    open();
    app.menu("Parts/Move");
    const QImage before = app.picture();
    app.click(ic1);
    EXPECT_EQ(app.prompt(), "IC1 : Component net length 3600");
    app.move_to({4000, 3000});
    app.type("r");
    EXPECT_NE(app.picture(), before);
    // The right click gives the drag up, and the picture must match the one from before pixel for
    // pixel, including the net lines that moved along.
    app.right_click({4000, 3000});
    EXPECT_EQ(app.picture(), before);

    app.click(ic1);
    app.type("r");
    // Choosing another command in the middle of a drag also gives it up, together with the turn
    // made during it.
    app.menu("Parts/Rotate");
    EXPECT_EQ(app.picture(), before);
    EXPECT_EQ(close()[0].rotation, 0);
}

TEST_F(Placement, CloseKeepsEveryEditAndEscapeTwiceNone)
{
    // The same edits run twice, first to be dropped by Escape and then to be kept by Close.
    const auto edit = [&] {
        use("Parts/Move", {ic1, {1500, 1500}});
        use("Parts/Rotate", {ic2});
        use("Parts/Flip", {ic2});
        use("Parts/Align Y", {{4000, 2500}});
        app.right_click(ic2);
        use("Parts/Remove", {r1});
        app.menu("Nets/Show Power");
        app.menu("Edit/Properties");
        app.fill("Maximum number of dynamic links", "60");
        app.press("OK");
    };
    open();
    edit();
    app.key(Qt::Key_Escape);
    app.key(Qt::Key_Escape);
    EXPECT_EQ(app.module(), "util2");
    EXPECT_EQ(job().parts, design.parts);
    EXPECT_FALSE(job().parameters.display.show_power);
    EXPECT_THAT(job().parameters.placement_colours, testing::Each(0));

    app.menu("Artwork/Place Parts");
    edit();
    app.key(Qt::Key_F1);
    const SavedView view = view_current();
    const PartList& parts = close();
    EXPECT_EQ(parts[0].position, (Point{1500, 1500}));
    EXPECT_EQ(parts[1].position, (Point{3000, 2500}));
    // The turn counts 1 and the flip adds 4, which makes 5. Align Y changed only y, from 2000 to
    // 2500.
    EXPECT_EQ(parts[1].rotation, 5);
    EXPECT_FALSE(parts[2].placed || parts[2].has_position());
    // The limit of 60 links is stored in the same array as the colours, as its ninth entry. After
    // the Escape above the array was still all zeros.
    EXPECT_THAT(job().parameters.placement_colours, ElementsAre(0, 1, 4, 7, 1, 4, 3, 5, 60, 0));

    app.menu("Artwork/Place Parts");
    // R1 was removed, so opening reports unplaced parts again and the message has to be answered
    // first.
    app.answer();
    EXPECT_EQ(view_current(), view);
    EXPECT_TRUE(app.menu_checked("Nets/Show Power"));
}

TEST_F(Placement, KeyMoveRefusesAPositionOffTheBoardAndTakesOneOnOk)
{
    open();
    use("Parts/Key Move", {ic1});
    // 40 inches is 40000 thou, beyond the board. The dialog survives the refusal, so 1.234 can be
    // typed straight into X; Y is untouched and stays 2000.
    app.fill("X", "40.000");
    app.press("OK");
    app.answer();
    app.type("1.234\n");
    EXPECT_EQ(close()[0].position, (Point{1234, 2000}));
}

TEST_F(Placement, AWindowMoveLeavesFixedParts)
{
    open();
    app.menu("Fix/Unfix/Fix by Part Code");
    // The pattern fixes both ICs, and IC2 is then released, so IC1 alone must stay behind.
    app.type("ic*\n");
    use("Fix/Unfix/Unfix Selected", {ic2});
    use("Window/Define", {{4900, 3900}, {3500, 3500}, {1000, 1000}, {1500, 1500}});
    // From the last Define point at 1500, 1500 to this one is 500 thou to the right: IC2 goes from
    // x 3000 to 3500 and R1 from 2000 to 2500. Switching the signals on before Go must not disturb
    // the waiting move.
    use("Window/Move", {{2000, 1500}});
    app.menu("Nets/Show Signals");
    app.menu("Window/Go !");
    const PartList& parts = close();
    EXPECT_EQ(parts[0].position, ic1);
    EXPECT_EQ(parts[1].position, (Point{3500, 2000}));
    EXPECT_EQ(parts[2].position, (Point{2500, 3000}));
}

TEST_F(Placement, HighlightShowsAPartsNetsInTheChosenColourAndProbesTheirLength)
{
    open();
    app.menu("View/Set Colours");
    app.press("Hilite Signals");
    app.press("Colour 2");
    app.press("OK");
    app.press("OK");

    constexpr Point on_net_a{2000, 2600};
    use("Parts/Highlight", {r1});
    EXPECT_EQ(app.colour_at(on_net_a), (Rgb{0, 0, 255}));
    app.right_click({2000, 2500});
    EXPECT_EQ(app.prompt(), "R1 : Component net length 2300");

    app.menu("Parts/Find");
    app.type("r1\n");
    // Finding the part ends its highlight, so the point shows black again, and brings the part to
    // the middle of the view.
    EXPECT_EQ(app.colour_at(on_net_a), Rgb{});
    const Point middle = view_viewport().visible().centre();
    EXPECT_NEAR(middle.x, r1.x, 100);
    EXPECT_NEAR(middle.y, r1.y, 100);
}

TEST_F(Placement, SwapsReachTheWiringListAndTheSchematic)
{
    auto schematic = sample_schematic();
    circuit_editor::place_symbol(schematic, sample_gate_index, {3000, 4000});
    CircuitSymbol& drawn = schematic.circuit.symbols[0];
    // Ties the drawn gate to IC1 with pins 1, 2 and 3, so that the swaps on the board have
    // something to change in the schematic.
    drawn.part_number = 1;
    drawn.pins = {1, 2, 3};
    design.circuit = schematic.circuit;
    open();

    use("Swapping/Pin Swap", {ic1, {2000, 2000}, {2100, 2000}});
    use("Swapping/Gate Swap", {ic1});
    EXPECT_EQ(app.prompt(), "NAND DIL8: Select source gate");
    app.click({2100, 2000});
    app.click({3100, 2000});
    close();
    // The pin swap turns the symbol's pins 1, 2, 3 into 2, 1, 3. The gate swap then moves the gate
    // to IC2 with that order kept, so both the net and the symbol name the second part.
    EXPECT_EQ(job().nets[0].pins[1], (NetPin{design.parts[1].ref, 2}));
    EXPECT_EQ(job().circuit->symbols[0].part_number, 2);
    EXPECT_THAT(job().circuit->symbols[0].pins, ElementsAre(2, 1, 3));
}

} // namespace
} // namespace tessel
