/*
 * Runs small modules under the module runtime and checks how control passes between them.
 * start_module() waits for a command and chains onward; editor_module() fills the frame and waits,
 * and its move callback chains out from inside that wait. Both append to the shared events list,
 * whose order shows what was entered, unwound or skipped.
 */
#include "shell/module_runtime.h"

#include "platform/scope_exit.h"
#include "shell/command_wait.h"
#include "shell/control_bar.h"
#include "shell/main_frame.h"
#include "shell/menus.h"
#include "shell/module_screen.h"
#include "shell/status_panes.h"
#include "support/ui/app_driver.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;

std::vector<std::string> events;

/// New starts the editor, Open a module that doesn't exist.
void start_module(std::string_view argument)
{
    events.push_back("start " + std::string{argument});
    const Command command = mod_get_menu_command();
    if (command == Command::create)
        mod_chain("editor", "job");
    if (command == Command::open)
        mod_chain("nowhere", "master");
}

void editor_module(std::string_view argument)
{
    events.push_back("editor " + std::string{argument});
    // The entry is written by a destructor, so it appears only if leaving through mod_chain
    // destroys this function's locals.
    const ScopeExit unwound{[] { events.push_back("unwound"); }};
    // Not deleted here: clearing the frame when the module ends has to remove it, which takes the
    // bar count from 2 back to 1.
    new ControlBar{"Editor bar"};
    mod_init_graphics();
    ui_set_toolbar(ToolbarId::profile_editor);
    ui_show_mode_word("EDIT");
    ui_show_prompt("Escape leaves");
    mod_set_move_callback([](Point) {
        if (vdu_poll_key() == key_escape)
            mod_chain("tessel", "pass");
    });
    mod_get_command();
    events.push_back("after the wait");
}

constexpr Module modules[] = {{"tessel", start_module}, {"editor", editor_module}};

qsizetype bar_count()
{
    return ui_main_frame().findChildren<QToolBar*>().size();
}

TEST(ModuleRuntime, AChainFromInsideAWaitUnwindsTheModuleAndClearsTheFrame)
{
    // The list is global and start_module() writes to it as soon as the driver is constructed, so
    // it must be emptied first.
    events.clear();
    AppDriver app{modules};
    app.tool("New");
    EXPECT_EQ(app.prompt(), "Escape leaves");
    EXPECT_EQ(bar_count(), 2);

    app.key(Qt::Key_Escape);
    EXPECT_THAT(events, ElementsAre("start ", "editor job", "unwound", "start pass"));
    EXPECT_EQ(app.mode_word() + app.prompt(), "");
    EXPECT_EQ(bar_count(), 1);
    EXPECT_FALSE(mod_move_callback());

    app.tool("New");
    EXPECT_EQ(app.module(), "editor");
}

TEST(ModuleRuntime, AMissingModuleIsReportedAndTheStartModuleRuns)
{
    events.clear();
    AppDriver app{modules};
    app.menu("File/Open Job");
    EXPECT_EQ(app.dialog(), "Tessel2 Internal Error");
    EXPECT_EQ(app.answer(), "Error: Missing Tessel2 module\n\n    ** nowhere master**\n");
    // The second entry is the start module run again, with an empty argument rather than the
    // failed chain's "master".
    EXPECT_THAT(events, ElementsAre("start ", "start "));
}

TEST(ModuleRuntime, TheViewHasItsFinalSizeOnceGraphicsAreSetUp)
{
    Box before_bar;
    Box at_set_up;
    const AppDriver app{[&] {
        before_bar = mod_window_rect();
        ControlBar bar{"Tray", Qt::LeftToolBarArea};
        bar.addWidget(new QLabel{"A line that needs some room"});
        // The left bar must have taken its width by the time this returns. A layout finished later
        // would make at_set_up differ from the rectangle read at the end.
        mod_init_graphics();
        at_set_up = mod_window_rect();
        mod_get_command();
    }};
    EXPECT_LT(at_set_up.width(), before_bar.width());
    EXPECT_EQ(at_set_up, mod_window_rect());
}

} // namespace
} // namespace tessel
