/*
 * Starts the whole program through AppDriver and checks what a user meets: menus, dialogs, exit
 * codes and a setting that outlives a restart. Two tests spoil the environment or an installed
 * file and then restart, because the start-up code has to meet the damage.
 */
#include "app/application.h"

#include "database/config.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "platform/settings.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tessel {
namespace {

using testing::ElementsAre;

TEST(Application, StartsFromAnEmptyHomeAndEndsOnTheCloseBox)
{
    AppDriver app;
    EXPECT_THAT(app.menu_items(), ElementsAre("File", "Edit", "View", "Libraries", "Help"));
    EXPECT_TRUE(folder_exists(settings_get(session_section, session_key::opendir)));

    app.menu("Help/About tessel2");
    EXPECT_TRUE(app.shows("2.60.23"));
    app.press("OK");

    app.close_window();
    EXPECT_EQ(app.exit_code(), 0);
}

TEST(Application, RemembersTheUnitsOverARestart)
{
    AppDriver app;
    EXPECT_TRUE(app.menu_checked("Edit/Units/Inch Units"));
    // The test registers its own hook, so the count of 1 shows that one menu choice announces the
    // change once.
    int announcements = 0;
    CommandHooks hooks;
    hooks.on_units_changed([&] { ++announcements; });

    app.menu("Edit/Units/Metric Units");
    EXPECT_EQ(announcements, 1);

    app.restart();
    EXPECT_TRUE(app.menu_checked("Edit/Units/Metric Units"));
    EXPECT_FALSE(app.menu_checked("Edit/Units/Inch Units"));
}

TEST(Application, AnEmptyTmpEndsTheStartWithAFailure)
{
    AppDriver app;
    // The variable is set but empty, and still gets the message for one that is not defined.
    setenv("TMP", "", true);
    app.restart();
    EXPECT_EQ(app.answer(), "TMP environment variable is not defined\n\nTessel cannot run");
    EXPECT_EQ(app.exit_code(), EXIT_FAILURE);
}

TEST(Application, ADamagedFontOrColourFileEndsTheStartWithAFailure)
{
    for (const char* file : {"Data/vfont.vff", "Data/coldefs.txt"}) {
        SCOPED_TRACE(file);
        AppDriver app;
        ASSERT_TRUE(write_file(join_path(install_folder(), file), "?"));
        app.restart();
        // The text of the message is not checked, just the exit code after it.
        app.answer();
        EXPECT_EQ(app.exit_code(), EXIT_FAILURE);
    }
}

} // namespace
} // namespace tessel
