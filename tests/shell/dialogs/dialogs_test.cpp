/*
 * Drives the pick, question, file and setup dialogs as a user would, through typed keys and
 * pressed buttons. A dialog is started by the driver and stays open while the test acts on it; its
 * answer reaches the captured variable once it closes. The file and setup tests also check what is
 * remembered afterwards, in the settings or over a restart.
 */
#include "database/config.h"
#include "platform/settings.h"
#include "platform/ui/qt_text.h"
#include "shell/dialogs/pick_dialogs.h"
#include "shell/forms/file_chooser.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

#include <QFileDialog>
#include <QListView>

namespace tessel {
namespace {

using testing::ElementsAre;

TEST(ListPick, ShowsTheItemsSortedButAnswersWithTheirOwnPlaces)
{
    AppDriver app;
    CListPickDialog dialog{.caption = "Open", .items = {"TO92", "dil8", "SO8"}, .selection = "SO"};
    std::optional<int> chosen;
    app.run([&] { chosen = dialog.run(); });
    // Sorting ignores case, or "dil8" would come last.
    EXPECT_THAT(app.lines(), ElementsAre("dil8", "SO8", "TO92"));
    app.press("Ok");
    // "SO" selects the first item that begins with it. The answer is its index in the list as
    // given, 2, not its row on the screen.
    EXPECT_EQ(chosen, 2);

    dialog.selection = "none such";
    app.run([&] { chosen = dialog.run(); });
    // Nothing matches, so nothing is selected and there is nothing to confirm.
    EXPECT_FALSE(app.is_enabled("Ok"));
    app.double_click("TO92");
    EXPECT_EQ(chosen, 0);
}

TEST(ComboPick, TakesATypedNameAsItIsThoughAnItemBeginsWithIt)
{
    AppDriver app;
    std::optional<std::string> chosen;
    // "r1" must not be completed to R10. Names are put in capitals and cut at six characters.
    for (const auto& [typed, name] : {std::pair{"r1\n", "R1"}, {"ic12345\n", "IC1234"}}) {
        app.run([&] { chosen = CComboPickDialog{.caption = "Find", .items = {"R10"}}.run(); });
        app.type(typed);
        EXPECT_EQ(chosen, name);
    }
}

TEST(Question, TypingReplacesTheOfferedAnswer)
{
    AppDriver app;
    std::optional<std::string> answer;
    app.run([&] { answer = CQuestionDialog{.caption = "Copy", .text = "OLD", .upper_case = true}.run(); });
    app.type("new\n");
    EXPECT_EQ(answer, "NEW");
}

TEST(FileChooser, ListsCapitalNamesAndComesBackToTheLastFolder)
{
    AppDriver app;
    const std::string path = app.home().write("dos/BOARD.DXF", "");
    app.home().write("dos/other.txt", "");
    std::optional<std::string> chosen;
    const auto choose = [&] { chosen = ui_file_dialog_session({{"DXF", "*.dxf"}}, "indxfdir"); };
    app.run(choose);
    app.choose_file(path);
    EXPECT_EQ(chosen, path);

    app.run(choose);
    const auto* files = app.front_window().findChild<QListView*>("listView");
    // The file list is filled in the background, so its row must be waited for.
    app.wait_until([&] { return files->model()->rowCount(files->rootIndex()) == 1; });
    // The pattern is in small letters but finds the capital name, and other.txt is left out.
    EXPECT_EQ(files->model()->index(0, 0, files->rootIndex()).data().toString(), "BOARD.DXF");
    app.press("Cancel");
    EXPECT_EQ(chosen, std::nullopt);
}

TEST(FileChooser, StartsWhereATypedPathEndedTheLastOne)
{
    AppDriver app;
    const std::string design = app.home().path("jobs/board.t2");
    const std::string plot = app.home().path("plots/board.gbr");
    // These files only serve to create the two folders; the chosen ones do not exist yet.
    app.home().write("jobs/old.t2", "");
    app.home().write("plots/old.gbr", "");
    const auto start_of = [&](const FileRequest& request) {
        // The request is copied, as the chooser is still open when this lambda returns. Each call
        // must therefore be followed by a choice or a cancel.
        app.run([request] { choose_file(request); });
        return from_qt(qobject_cast<QFileDialog*>(&app.front_window())->directory().absolutePath());
    };
    const FileRequest save_design{.kind = PathKind::new_file, .folder_key = "opendir"};
    const FileRequest save_plot{.kind = PathKind::new_file};

    start_of(save_design);
    app.choose_file(design);
    EXPECT_EQ(settings_get(session_section, "opendir"), app.home().path("jobs"));
    // A request without a folder key starts where the last choice was made, whatever kind it was.
    EXPECT_EQ(start_of(save_plot), app.home().path("jobs"));
    app.choose_file(plot);
    EXPECT_EQ(start_of(save_plot), app.home().path("plots"));
    app.press("Cancel");
    // With a key, the folder stored under it wins over the more recent plots folder.
    EXPECT_EQ(start_of(save_design), app.home().path("jobs"));
    app.press("Cancel");
}

TEST(SystemSetup, KeepsItsValuesOverARestartAndWritesNothingOnCancel)
{
    AppDriver app;
    const std::string long_path = "/" + std::string(100, 'a') + "/dcodes.txt";
    app.menu("File/System Setup");
    app.fill("Photoplotting Dcodes Data", long_path);
    app.check("Cooper & Chyan Technology Specctra Router");
    app.fill("Thin Line Printwidth", "26");
    app.press("OK");
    // The refused value leaves the dialog open with the other entries intact, so only this field
    // is filled again.
    EXPECT_EQ(app.answer(), "Please enter an integer between 0 and 25.");
    app.fill("Thin Line Printwidth", "25");
    app.press("OK");

    app.menu("File/System Setup");
    app.check("Reverse direction of printed arcs");
    app.press("Cancel");

    // After a restart the values can only come from what was stored.
    app.restart();
    EXPECT_EQ(*cfg_dcodes_data(), long_path);
    EXPECT_TRUE(cfg_cctrouter_installed());
    EXPECT_EQ(cfg_thinline_printwidth(), 25);
    EXPECT_FALSE(cfg_reverse_printed_arcs());
}

} // namespace
} // namespace tessel
