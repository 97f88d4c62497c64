// The Futurenet import, from the file chooser through the text screens to the list editor.
#include "database/job.h"
#include "graphics/input.h"
#include "graphics/text_screen.h"
#include "outputs/futurenet/sample_pin_list.h"
#include "support/board_builder.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Plays the import as a user would: a pin list is written and chosen, a row of the text-screen
// menu is clicked, and typed keys answer the tables and questions that follow. The values here are
// the screen rows of the menu entries, and a pick clicks in column 5 of such a row. While the text
// screens are up the tests read their rows; the imported lists are mostly checked in the job after
// the menu has been left and the list editor closed. Keys must be sent in step with the screens,
// since those typed too early are dropped.
enum MenuRow { import_all = 8, import_wiring = 10, variables = 14, leave = 18 };

struct FuturenetImport : testing::Test {
    FuturenetImport()
    {
        app.menu("File/New Job");
        BoardBuilder{}.open();
    }

    void open(const std::string& text)
    {
        app.menu("File/Import/Export/Import Futurenet Parts/Wiring List");
        app.choose_file(app.home().write("BOARD.PIN", text));
    }
    void pick(MenuRow row)
    {
        app.run([row] { vdu_queue_mouse(button_left, vdu_cell_to_pixel({5, row})); });
    }
    // Fills in the signal name table and leaves it. The lower-case entries turn up in the job in
    // capitals, as AD/A0 and MCLK.
    void translate()
    {
        app.type("ad\na0\n");
        app.key(Qt::Key_F2);
        app.type("mclk\n");
        app.key(Qt::Key_Escape);
    }
    // Leaving the import menu leads into the list editor, so that has to be closed as well before
    // another import can be opened.
    void finish()
    {
        pick(leave);
        EXPECT_EQ(app.module(), "partwire");
        app.menu("File/Exit Editor");
    }

    AppDriver app;
};

TEST_F(FuturenetImport, ImportingTheWiringAgainKeepsPlacementAndNetCodes)
{
    open(futurenet::sample_pin_list);
    pick(import_all);
    app.type("j");
    EXPECT_EQ(vdu_row_text(7), "1 )          R                          R               RESA8");
    app.key(Qt::Key_Right);
    // The changed partcode makes the first part U1. Where the table is left as it was, the same
    // pin list gives IC1.
    app.type("r\nu\n");
    app.key(Qt::Key_Escape);
    app.key(Qt::Key_Escape);
    EXPECT_THAT(vdu_row_text(23), HasSubstr("Abort Wiring List Generation"));
    app.type("n");
    translate();
    finish();
    EXPECT_EQ(job_part_ref_text(job_parameters().prefixes, job().parts.at(0).ref), "U1");
    EXPECT_THAT(job().names, ElementsAre("AD/A0", "AD/A1", "MCLK", "D/12", "**000012"));
    EXPECT_EQ(job_parameters().power_names[0], "VCC");

    job().parts[0].position = {1000, 1000};
    // The net and the track below share code 40. If the second import numbered the nets afresh,
    // the track would lose its net.
    job().nets[2].net_code = 40;
    job().layers[top_layer] =
        BoardBuilder{}.track(top_layer, {{0, 0}, {9, 9}}, 40).design().layers[top_layer];
    // Taken before R77 is added, so the comparisons at the end describe the job without the part
    // that the import deletes.
    const Design routed = job();
    job().parts.push_back({.ref = {2, 77}});

    open(futurenet::sample_pin_list);
    pick(import_wiring);
    app.type("y");
    app.key(Qt::Key_Escape);
    translate();
    EXPECT_THAT(vdu_row_text(2), HasSubstr("Futurenet Conversion Problems"));
    EXPECT_EQ(vdu_row_text(11), "Deleted part - R77");
    app.key(Qt::Key_Escape);
    finish();
    EXPECT_EQ(job().parts.size(), 2u);
    EXPECT_EQ(job().parts[0].position, routed.parts[0].position);
    EXPECT_EQ(job().nets, routed.nets);
    EXPECT_EQ(job().layers, routed.layers);
}

TEST_F(FuturenetImport, OnlyAKeyTypedAfterTheQuestionAnswersIt)
{
    app.type("nnn");
    open(futurenet::sample_pin_list);
    app.type("y");
    // This key arrives right behind the click that follows, so it is still too early to answer the
    // question which that click brings up.
    app.type_behind_next("y");
    pick(import_all);
    EXPECT_THAT(vdu_row_text(23), HasSubstr("Overwrite Existing Parts List Y/N"));
    app.type("n");
    EXPECT_THAT(vdu_row_text(23), Not(HasSubstr("Overwrite")));
    EXPECT_TRUE(job().parts.empty());
    finish();
}

TEST_F(FuturenetImport, KeysTypedAheadOfATableAreNoEntryInIt)
{
    open(futurenet::sample_pin_list);
    pick(import_all);
    // "j" answers the question; what came quickly after it was typed before the partcode table was shown.
    app.run([] {
        for (const KeyCode key : {KeyCode{'j'}, key_right, KeyCode{'x'}, key_enter})
            vdu_queue_key(key);
    });
    EXPECT_EQ(vdu_row_text(7), "1 )          R                          R               RESA8");
    app.key(Qt::Key_Escape);
    app.key(Qt::Key_Escape);
    EXPECT_THAT(vdu_row_text(23), HasSubstr("Abort Wiring List Generation"));
    // Only the first key answers the abort question. The other two were queued before the next
    // table was shown and must not become an entry in it.
    app.run([] {
        for (const KeyCode key : {KeyCode{'n'}, KeyCode{'x'}, key_enter})
            vdu_queue_key(key);
    });
    EXPECT_THAT(vdu_row_text(23), Not(HasSubstr("Abort")));
    translate();
    finish();
    EXPECT_EQ(job_part_ref_text(job_parameters().prefixes, job().parts.at(0).ref), "IC1");
    EXPECT_THAT(job().names, ElementsAre("AD/A0", "AD/A1", "MCLK", "D/12", "**000012"));
}

TEST_F(FuturenetImport, OtherFilesAreRefusedAndTheVariablesAreKept)
{
    open("PINLIST,1\n");
    EXPECT_EQ(app.answer(), "Futurenet conversion only possible on PINLIST,2");
    EXPECT_EQ(app.module(), "util2");

    open(futurenet::sample_pin_list);
    pick(variables);
    app.fill("Level", "5");
    app.press("OK");
    finish();
    open(futurenet::sample_pin_list);
    pick(variables);
    EXPECT_EQ(app.value("Level"), "5");
    // The level of 5 outlived the first import; the defaults put it back to 2.
    app.press("Set Defaults");
    EXPECT_EQ(app.value("Level"), "2");
}

} // namespace
} // namespace tessel
