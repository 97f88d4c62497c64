// The parts and wiring list editor and the renumbering dialog, worked through their windows.
#include "database/job.h"
#include "support/board_builder.h"
#include "support/ui/app_driver.h"

#include <QApplication>
#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* list_editor = "Circuit/Parts && Wiring List";
constexpr const char* renumbering = "Artwork/Parts Renumber";

// J1 belongs to neither net, which leaves its pin free for a test to wire up. The last argument of
// each track is its net code: 1 for the track on A and 2 for the one on B.
BoardBuilder routed_board()
{
    BoardBuilder board;
    board.part("R1", "AXIAL", {1000, 1000}).part("R2", "AXIAL", {1000, 1500}).part("J1", "PIN", {500, 500});
    board.net("A", {"R1.1", "R2.1"}).net("B", {"R1.2", "R2.2"});
    return board.track(top_layer, {{1000, 1000}, {1000, 1500}}, 1)
        .track(top_layer, {{1400, 1000}, {1400, 1500}}, 2);
}

struct ListWindows : testing::Test {
    void open(const BoardBuilder& board, const char* menu_item)
    {
        app.menu("File/New Job");
        board.open();
        app.menu(menu_item);
    }

    AppDriver app;
};

TEST_F(ListWindows, ListsAreTypedFromNothingAndPlace)
{
    open(BoardBuilder{}.profile({1000, 1000}, {4000, 3000}), list_editor);
    app.type("ic1 quad gate");
    app.key(Qt::Key_Tab);
    // The line break finishes IC1 and starts the next part. The space after tp1 is enough to have
    // the reference checked, so the question about the prefix comes before an outline is entered.
    app.type("dil8\ntp1 ");
    EXPECT_THAT(app.answer("Yes"), HasSubstr("Part prefix 'TP' does not exist"));
    app.key(Qt::Key_Tab);
    app.key(Qt::Key_Tab);
    app.double_click("PIN");
    // Repeating TP1 gives TP2 with the same PIN outline; the wiring list below refers to both.
    app.menu("Edit/Repeat Part");
    app.press("OK");
    EXPECT_FALSE(app.menu_enabled("Edit/Split Net"));

    app.menu("Window/1 Wiring List");
    app.key(Qt::Key_Backtab);
    // A pin typed without a prefix belongs to an IC, so 1.1 means IC1.1. CLK gets five pins of IC1
    // and one of TP1, six in all, and the line break starts a second net that has no name.
    app.type("clk 1.1 1.2 1.3 1.4 1.5 tp1.1\ntp2.2\n");
    EXPECT_EQ(app.answer(), "No such pin as '2' on part 'TP2'");
    // The bare 1.6 still means IC1 although it follows a TP pin.
    app.type("tp2.1 1.6");
    app.menu("Tools/Find Unused Pins");
    // The two nets use pins 1 to 6 of the eight on IC1, which leaves 7 and 8.
    EXPECT_THAT(app.report("Unused pins"), HasSubstr("\nIC1.7\tIC1.8\t\n"));
    app.close_window();

    EXPECT_EQ(app.module(), "util2");
    const int new_prefix = 7;
    EXPECT_THAT(job().parts,
                ElementsAre(PartRecord{{1, 1}, "quad gate", "DIL8"}, PartRecord{{new_prefix, 1}, "", "PIN"},
                            PartRecord{{new_prefix, 2}, "", "PIN"}));
    EXPECT_THAT(job().names, ElementsAre("CLK"));
    ASSERT_EQ(job().nets.size(), 2u);
    EXPECT_EQ(job().nets[0].pins.size(), 6u);
    EXPECT_EQ(job().nets[1], (NetRecord{unnamed_net, 2, {{{new_prefix, 2}, 1}, {{1, 1}, 6}}}));

    app.menu("Artwork/Place Parts");
    app.menu("Parts/Place");
    // One click for each of the three parts, none of which has a position until now.
    for (const int x : {1500, 2500, 3500})
        app.click({x, 2000});
    app.menu("File/Close Layout");
    EXPECT_TRUE(std::ranges::all_of(job().parts, &PartRecord::has_position));
}

TEST_F(ListWindows, CopperKeepsItsCodeOnlyWhileItsNetLives)
{
    open(routed_board(), list_editor);
    // Leaving without an edit must not mark the job as modified, even though the lists were opened
    // for editing.
    app.menu("File/Exit Editor");
    EXPECT_FALSE(job_is_modified());

    app.menu(list_editor);
    app.menu("Window/1 Wiring List");
    // One round for each pin of net A. With both pins gone the net itself disappears.
    for (int node = 0; node < 2; ++node) {
        app.key(Qt::Key_X, Qt::ControlModifier);
        app.key(Qt::Key_Up);
    }
    app.menu("Edit/Find Node");
    // The search leaves the cursor on R2.2, so the text typed next adds J1.1 to the end of net B.
    app.type("r2.2\n");
    app.type(" j1.1");

    app.menu("File/Save as Text");
    app.choose_file(app.home().path("wiring"));
    // The name was given without an extension, and .txt is added.
    EXPECT_THAT(app.home().read("wiring.txt"), StartsWith("B         R1.2        R2.2        J1.1   "));
    app.menu("File/Save as Text");
    {
        const FullDisk full;
        app.choose_file(app.home().path("lost"));
    }
    EXPECT_THAT(app.answer(), HasSubstr("lost.txt"));

    app.menu("File/Exit Editor");
    ASSERT_EQ(job().nets.size(), 1u);
    EXPECT_EQ(job().nets[0].net_code, 2);
    // The copper of the deleted net stays on the board but drops to code 0. Net B keeps code 2
    // although it is now the only net, so its track needs no change.
    EXPECT_EQ(job().layers[top_layer][0].net_code, 0);
    EXPECT_EQ(job().layers[top_layer][1].net_code, 2);
}

TEST_F(ListWindows, RenumberingIsAppliedOnlyByItsOkButton)
{
    const BoardBuilder board = routed_board();
    open(board, renumbering);
    app.type("2048\n");
    EXPECT_EQ(app.answer(), "Number range is 1 - 2047");
    // R1 takes 2 and the empty entries accept what is offered: R2 gets the 1 that R1 gave up, and
    // J1 stays as it is.
    app.type("2\n\n\n");
    EXPECT_THAT(app.lines(), ElementsAre(StartsWith("R1\tR2"), StartsWith("R2\tR1"), StartsWith("J1\tJ1")));
    EXPECT_TRUE(app.shows("Renumber J1 to J"));
    app.key(Qt::Key_Tab);
    // Qt returns null when no widget has the focus, and the next line dereferences the result.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "New number");
    app.press("Cancel");
    EXPECT_FALSE(job_is_modified());

    app.menu(renumbering);
    app.pick("R2");
    // No Enter follows the number, so OK has to take it as it stands. Giving 1 to R2 exchanges the
    // two numbers, and the pins in the nets follow.
    app.type("1");
    app.press("OK");
    EXPECT_EQ(app.answer(), "Renumbering complete");
    EXPECT_EQ(job().parts[0].ref, board.ref("R2"));
    EXPECT_THAT(job().nets[0].pins, ElementsAre(board.pin("R2.1"), board.pin("R1.1")));
}

} // namespace
} // namespace tessel
