/*
 * Prints boards and a schematic to a PDF, turns the page into an image with pdftoppm and measures
 * where the ink lies. The Printing fixture points the shared printer at a Letter page in a scratch
 * folder, and print() runs the whole path and returns a Paper. Paper converts dots to thou from
 * the lower left corner, so that expected positions can be worked out from board coordinates.
 * Other checks follow the print settings from the window into the job.
 */
#include "database/checkout.h"
#include "database/job.h"
#include "platform/text.h"
#include "shell/printer.h"
#include "support/ui/app_driver.h"

#include <QPrinter>
#include <gmock/gmock.h>

namespace tessel {
namespace {

constexpr int dots_per_inch = 100;
// At 100 dots per inch one dot covers 10 thou, which is the finest position that can be measured
// here.
constexpr int thou_per_dot = 1000 / dots_per_inch;

/// A page as an independent reader shows it. Positions are in thou from its lower left corner.
struct Paper {
    QImage image;

    Point size() const { return {image.width() * thou_per_dot, image.height() * thou_per_dot}; }

    // Image rows count down from the top while paper rows count up, so row 0 reads the last image
    // row. Grey below 200 counts as ink, which takes in the softened edges of thin lines.
    bool is_dark(int column, int row) const
    {
        return qGray(image.pixel(column, image.height() - 1 - row)) < 200;
    }

    /// Around all the ink in an area.
    std::optional<Box> ink(const Box& area = {{}, {20000, 20000}}) const
    {
        std::optional<Box> found;
        for (int row = 0; row < image.height(); ++row) {
            for (int column = 0; column < image.width(); ++column) {
                const Point at{column * thou_per_dot, row * thou_per_dot};
                if (area.contains(at) && is_dark(column, row))
                    found = found.value_or(Box{at, at}).including(at);
            }
        }
        return found;
    }

    // Accepts ink within 20 thou, two dots, on every side of the point.
    bool inked_at(Point at) const { return ink(Box{at, at}.grown(2 * thou_per_dot)).has_value(); }
};

// Each corner may be off by 30 thou, three dots. The assertion returns from this helper when there
// was no ink, before the empty value is used.
void expect_near(const std::optional<Box>& found, const Box& wanted)
{
    ASSERT_TRUE(found);
    for (const auto corner : {&Box::low, &Box::high}) {
        EXPECT_NEAR((*found.*corner).x, (wanted.*corner).x, 3 * thou_per_dot);
        EXPECT_NEAR((*found.*corner).y, (wanted.*corner).y, 3 * thou_per_dot);
    }
}

struct Printing : testing::Test {
    Printing()
    {
        app.menu("File/New Job");
        ui_printer().setOutputFileName(QString::fromStdString(app.home().path("page.pdf")));
        ui_printer().setPageLayout({QPageSize{QPageSize::Letter}, QPageLayout::Portrait, {}});
    }

    /// Two inches by one, with a via near one corner and an arc that bulges upwards.
    void preview_board()
    {
        job().profile = {make_track(profile_outline_index,
                                    {{500, 500}, {2500, 500}, {2500, 1500}, {500, 1500}, {500, 500}})};
        job().layers[drilled_layer] = {make_via({700, 800})};
        job().layers[top_layer] = {make_arc_track(1, {{1500, 1000}, {2100, 1000}}, {300})};
        app.menu("Artwork/Editor");
        app.menu("File/Print");
    }

    Paper print()
    {
        app.press("Print");
        app.press("Print");
        // From the second print in a test on, the PDF already exists and the question about
        // overwriting appears.
        if (!app.message().empty())
            app.answer("Yes"); // To overwriting.
        const std::string path = app.home().path("page");
        // With -singlefile the image is named page.ppm, without a page number.
        EXPECT_EQ(std::system(strprintf("pdftoppm -r %d -singlefile '%s.pdf' '%s'", dots_per_inch,
                                        path.c_str(), path.c_str())
                                  .c_str()),
                  0);
        return {QImage{QString::fromStdString(path + ".ppm")}};
    }

    AppDriver app;
};

TEST_F(Printing, ABoardIsTrueToScaleHoweverItLies)
{
    preview_board();
    EXPECT_FALSE(app.is_enabled("Page"));
    app.fill("Scale", "2");
    app.focus("X Shift");
    // Each key press adds 0.1 inch, so three make 0.3.
    for (int step = 0; step < 3; ++step)
        app.key(Qt::Key_Up);
    EXPECT_EQ(app.value("X Shift"), "0.3");
    app.fill("Y Shift", "-0.2");

    for (const bool mirror : {false, true}) {
        for (const bool rotate : {false, true}) {
            SCOPED_TRACE(strprintf("mirror %d, rotate %d", mirror, rotate));
            app.check("Mirror", mirror);
            app.check("Rot", rotate);
            const Paper paper = print();
            // Works out where a board point should land. With rotation alone, 700, 800 doubles to
            // 1400, 1600 and turns to -1600, 1400. From the right edge at 8500, with the shift of
            // 300, -200, that gives 7200, 1200.
            const auto on_paper = [&](Point board) {
                const Point flat{mirror ? -2 * board.x : 2 * board.x, 2 * board.y};
                const Point origin{mirror || rotate ? paper.size().x : 0,
                                   mirror && rotate ? paper.size().y : 0};
                return origin + Point{300, -200} + (rotate ? Point{-flat.y, flat.x} : flat);
            };
            expect_near(paper.ink(), Box::spanning(on_paper({500, 500}), on_paper({2500, 1500})));
            EXPECT_TRUE(paper.inked_at(on_paper({700, 800})));
            // The arc runs from x 1500 to 2100 at y 1000 and rises by 300, so its top is at 1800,
            // 1300. The mirrored point below it must be blank, which shows that the arc is not
            // turned over.
            EXPECT_TRUE(paper.inked_at(on_paper({1800, 1300})));
            EXPECT_FALSE(paper.inked_at(on_paper({1800, 700})));
        }
    }

    // The job keeps its old settings while the window is open and takes the new ones when it
    // closes.
    EXPECT_EQ(job_parameters().artwork_print.scale, 1.0);
    app.close_window();
    EXPECT_EQ(app.module(), "art");
    const ArtworkPrintSettings& kept = job_parameters().artwork_print;
    EXPECT_TRUE(kept.mirror && kept.rotate && kept.scale == 2.0 && kept.shift == (Point{300, -200}));
    app.menu("File/Print");
    EXPECT_EQ(app.value("Y Shift"), "-0.2");
}

TEST_F(Printing, TheDrillSheetShowsHolesInPlaceOfCopper)
{
    preview_board();
    // Too large a scale becomes 100 and text that is no number becomes 0.010. The last entry
    // leaves the scale at 2 for the print below.
    for (const auto& [typed, shown] : {std::pair{"250", "100.000"}, {"x", "0.010"}, {"2", "2.000"}}) {
        app.fill("Scale", typed);
        EXPECT_EQ(app.value("Scale"), shown);
    }
    app.press("Select");
    EXPECT_FALSE(app.is_enabled("Drill Data"));
    app.choose("Print Mode", "Print Drill Sheet");
    EXPECT_FALSE(app.is_enabled("15"));
    app.check("Drill Data");
    app.press("OK");

    const Paper paper = print();
    expect_near(paper.ink({{}, {5500, 5000}}), {{1000, 1000}, {5000, 3000}});
    // This area lies inside the outline. Its only ink is the symbol around the via, doubled from
    // 700, 800 to 1400, 1600; copper from the arc would have widened the box.
    expect_near(paper.ink({{1100, 1100}, {4900, 2900}}), Box{{1400, 1600}, {1400, 1600}}.grown(60));
    EXPECT_TRUE(paper.inked_at({6000, 2200})) << "The legend's symbol";
}

TEST_F(Printing, ASchematicPrintsTheChosenPageAndHasNoMirror)
{
    Circuit circuit{.header = new_circuit_header()};
    // The saved view is on page 3, which the print window offers first. The wires are on page 2,
    // so the page has to be changed.
    circuit.header.view = {.saved = true, .zoom = 1, .page = 3};
    circuit.page_wires(2) = {make_track(wire_size_index, {{2000, 2000}, {3000, 2000}, {3000, 2500}})};
    job_checkin_circuit(circuit);
    app.menu("Circuit/Edit");
    app.menu("File/Print");
    EXPECT_EQ(app.value("Page"), "3");
    EXPECT_FALSE(app.is_enabled("Mirror"));
    app.key(Qt::Key_N, Qt::ControlModifier);
    app.fill("Page", "2");
    app.fill("Scale", "2");
    app.check("Rot");
    app.press("Select");
    // Without the sheet outline the wires are the only ink to measure.
    app.check("Sheet Outline", false);
    app.press("OK");
    // Turned and doubled, a point x, y lands at 8500 - 2y, 2x. The y range 2000 to 2500 becomes x
    // 4500 down to 3500, and the x range 2000 to 3000 becomes y 4000 to 6000.
    expect_near(print().ink(), {{8500 - 5000, 4000}, {8500 - 4000, 6000}});

    app.press("Close");
    EXPECT_EQ(job_parameters().circuit_print.page, 2);
    app.menu("File/Close Circuit");
}

} // namespace
} // namespace tessel
