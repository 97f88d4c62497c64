/*
 * Checks the main frame's menus, toolbars, accelerators, close box and status panes against the
 * menu and mode that a module has set. The fixture runs a small module that waits for commands in
 * a loop, collects those that reach it in taken and counts redraw requests in repaints. Tests
 * switch state with become(), act through the driver and then look at the frame or at these two
 * members. An empty taken therefore means that the command was refused or handled before it got to
 * the module.
 */
#include "shell/menus.h"

#include "graphics/screen.h"
#include "shell/command_hooks.h"
#include "shell/command_wait.h"
#include "shell/main_frame.h"
#include "shell/mode_word.h"
#include "shell/module_screen.h"
#include "shell/status_panes.h"
#include "shell/tables/command_table.h"
#include "shell/view.h"
#include "support/ui/app_driver.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One row of expectations: with this menu and mode set, the enabled paths must be selectable and
// the greyed ones not. The mode matters as well as the menu: MenuId::job has two rows, and
// Edit/Sizes Table works in job_menu while the whole Edit menu is greyed in job_module.
struct ModuleLook {
    MenuId menu;
    ModeWord mode;
    ToolbarId toolbar;
    std::vector<const char*> enabled;
    std::vector<const char*> greyed;
};

const ModuleLook looks[] = {
    {MenuId::start,
     ModeWord::start_menu,
     ToolbarId::start,
     {"File/Open Job", "File/Exit", "File/Delete/Circuit Macro File", "Edit/System Defaults/Sizes Table"},
     {"File/Close Job", "File/Save", "File/Outputs", "Libraries/Circuit Devices", "View/Pan"}},
    {MenuId::job,
     ModeWord::job_menu,
     ToolbarId::job,
     {"File/Close Job", "File/Save As", "File/Import/Export/Gerber Import", "Edit/Sizes Table"},
     {"File/New Job", "File/Exit", "Libraries/Master Libraries", "Artwork/CCT Specctra Router"}},
    {MenuId::job,
     ModeWord::job_module,
     ToolbarId::job,
     {"File/Close Job", "Circuit"},
     {"Edit", "Circuit/Compile"}},
    {MenuId::device_library,
     ModeWord::library_manager,
     ToolbarId::start,
     {"File/New Device", "File/Close Library", "File/Copy/Device To Master Library"},
     {"Edit", "File/Save"}},
    {MenuId::outline_library,
     ModeWord::library_manager,
     ToolbarId::start,
     {"File/Open Outline", "File/Delete/All Unused Outlines"},
     {"File/Delete/Artwork"}},
    {MenuId::device_editor,
     ModeWord::device_editor,
     ToolbarId::device_editor,
     {"File/Close Device", "Edit/Set Datum", "Pin Assignment/Swap Group 3"},
     {"File/Copy", "View/Lines at Width"}},
    {MenuId::outline_editor,
     ModeWord::outline_editor,
     ToolbarId::outline_editor,
     {"Edit/Properties", "Pins/Change Style/Size", "View/Lines at Width"},
     {"File/Delete"}},
    {MenuId::artwork_editor,
     ModeWord::artwork_editor,
     ToolbarId::artwork_editor,
     {"File/Print", "File/Save", "View/Layer Properties", "Text/Change Width & Height"},
     {"File/Delete", "View/Part Pads", "View/Drillholes"}},
    {MenuId::placement,
     ModeWord::placement,
     ToolbarId::placement,
     {"View/Drillholes", "Fix/Unfix/Show Fixed", "Window/Remove"},
     {"File/Save", "View/Lines at Width"}},
    {MenuId::profile_editor,
     ModeWord::profile_editor,
     ToolbarId::profile_editor,
     {"View/Part Pads", "Grid/On/Off"},
     {"View/Set Colours"}},
    {MenuId::two_layer_router,
     ModeWord::two_layer_router,
     ToolbarId::two_layer_router,
     {"File/Save", "Autoroute/Define Window", "Copper Fill/Setup"},
     {"View/Part Labels"}},
    {MenuId::schematic_editor,
     ModeWord::schematic_editor,
     ToolbarId::schematic_editor,
     {"File/Print", "Window/Macro Generate", "CircuitSetup/Setup Editor"},
     {"View/XY Readout"}},
    {MenuId::ripup_router,
     ModeWord::ripup_router,
     ToolbarId::ripup_router,
     {"Autoroute/Start Routing"},
     {"Autoroute/Stop Routing", "File/Save"}},
};

class Menus : public testing::Test {
protected:
    // The loop has no exit of its own; each command that the wait hands over is recorded and the
    // next one awaited. Nothing is carried out, so a test sees exactly what was delivered.
    void editor()
    {
        mod_init_graphics();
        graf_set_redraw([this] { ++repaints; });
        for (;;)
            taken.push_back(mod_get_command());
    }

    void become(MenuId menu, ModeWord mode)
    {
        app.run([=] {
            mod_set_menu(menu);
            mod_set_mode(mode);
        });
    }

    // This and repaints come before app, because constructing app already starts editor(), which
    // uses both, and they have to outlive it.
    std::vector<Command> taken;
    int repaints = 0;
    AppDriver app{[this] { editor(); }};
};

TEST_F(Menus, EachModeEnablesItsOwnCommands)
{
    for (const ModuleLook& look : looks) {
        SCOPED_TRACE(static_cast<int>(look.menu));
        become(look.menu, look.mode);
        for (const char* path : look.enabled)
            EXPECT_TRUE(app.menu_enabled(path)) << path;
        for (const char* path : look.greyed)
            EXPECT_FALSE(app.menu_enabled(path)) << path;
    }
}

TEST_F(Menus, EveryToolbarButtonHasAPicture)
{
    for (const ModuleLook& look : looks) {
        app.run([&] { ui_set_toolbar(look.toolbar); });
        for (const QAction* button : ui_main_frame().toolbar().actions())
            EXPECT_EQ(button->icon().pixmap(24).isNull(), button->isSeparator())
                << button->text().toStdString();
    }
}

TEST_F(Menus, ARipUpRunLeavesOnlyStopRouting)
{
    bool routing = false;
    CommandHooks hooks;
    // The predicate reads the local flag, so setting routing below is enough to simulate a run in
    // progress without a router.
    hooks.router_busy_when([&] { return routing; });
    hooks.on(Command::ripup_stop, [&] { routing = false; });
    become(MenuId::ripup_router, ModeWord::ripup_router);

    app.menu("Autoroute/Start Routing");
    routing = true;
    for (const char* path :
         {"File/Close Autorouter", "View/Zoom In", "Grid/Snap to Grid", "Autoroute/Setup Router"})
        EXPECT_FALSE(app.menu_enabled(path)) << path;

    app.menu("Autoroute/Stop Routing");
    EXPECT_FALSE(routing);
    // Stop Routing went to the hook, which cleared the flag, so the module saw the start command
    // and nothing else.
    EXPECT_THAT(taken, ElementsAre(Command::group_start_routing));
}

TEST_F(Menus, AHookHoldsWhileItLivesAndNeverOverrulesTheMode)
{
    become(MenuId::placement, ModeWord::placement);
    {
        // The hooks last until the end of this block. Inside it Edit/Properties goes to the empty
        // handler and taken stays empty; after it the same item reaches the module.
        CommandHooks hooks;
        hooks.enable_when(Command::window_go, [] { return false; });
        // The placement mode greys Save, and a hook that answers true must not lift that. A hook
        // that answers false does grey a command the mode allows, as Window/Go shows.
        hooks.enable_when(Command::save, [] { return true; });
        hooks.check_when(Command::lay_show_power, [] { return true; });
        hooks.on(Command::properties, [] {});
        EXPECT_FALSE(app.menu_enabled("Window/Go !"));
        EXPECT_FALSE(app.menu_enabled("File/Save"));
        EXPECT_TRUE(app.menu_checked("Nets/Show Power"));
        app.menu("Edit/Properties");
        EXPECT_THAT(taken, IsEmpty());
    }
    EXPECT_TRUE(app.menu_enabled("Window/Go !"));
    EXPECT_FALSE(app.menu_checked("Nets/Show Power"));
    app.menu("Edit/Properties");
    EXPECT_THAT(taken, ElementsAre(Command::properties));
}

TEST_F(Menus, DisplayTogglesRepaintWithoutDisturbingTheModule)
{
    become(MenuId::artwork_editor, ModeWord::artwork_editor);
    // Drops any redraws from start-up and the mode change, so that the counts below belong to the
    // toggles.
    repaints = 0;
    app.menu("View/XY Readout");
    EXPECT_TRUE(ui_active_view().GetXYReadout());
    EXPECT_EQ(repaints, 0);

    app.menu("View/Lines at Width");
    app.menu("View/Drillholes");
    EXPECT_TRUE(ui_active_view().GetShowDrillHoles());
    EXPECT_TRUE(app.menu_checked("View/Drillholes"));
    // One repaint each for Lines at Width and Drillholes; XY Readout added none.
    EXPECT_EQ(repaints, 2);
    EXPECT_THAT(taken, IsEmpty());
}

TEST_F(Menus, AcceleratorsObeyTheMode)
{
    app.key(Qt::Key_N, Qt::ControlModifier);
    become(MenuId::job, ModeWord::job_menu);
    // Open is not on offer with the job menu, so this key leaves no entry in taken, whereas Ctrl+N
    // under the start menu arrived as create.
    app.key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_THAT(taken, ElementsAre(Command::create));
}

TEST_F(Menus, TheCloseBoxClosesThePreviewOrAsksTheModuleToEnd)
{
    app.close_window();
    become(MenuId::artwork_editor, ModeWord::artwork_editor);
    app.close_window();
    EXPECT_THAT(taken, ElementsAre(Command::exit, Command::close));
    // The close box merely sends a command, exit under the start menu and close in an editor.
    // Since editor() just records it, the frame has to stay up.
    EXPECT_TRUE(ui_main_frame().isVisible());

    taken.clear();
    // A child of the frame that lives on the stack. It is destroyed before the fixture's app, and
    // a QWidget then removes itself from its parent, so it is not deleted twice.
    QWidget preview{&ui_main_frame()};
    preview.show();
    ui_main_frame().SetCloseTarget(&preview);
    app.close_window();
    EXPECT_FALSE(preview.isVisible());
    EXPECT_THAT(taken, IsEmpty());
}

TEST_F(Menus, AnItemsHelpLineGoesWhenItsMenuCloses)
{
    QAction* file_popup = ui_main_frame().menuBar()->actions().front();
    QMenu* file = file_popup->menu();
    app.run([file_popup, file] {
        ui_main_frame().menuBar()->setActiveAction(file_popup);
        file->setActiveAction(file->actions().front());
    });
    EXPECT_EQ(app.pane(Pane::menu_help), command_info(Command::open).help);
    // Return triggers the highlighted item and closes the menu, so the command must arrive and the
    // help pane must be empty again.
    app.run([file] {
        QKeyEvent enter{QEvent::KeyPress, Qt::Key_Return, {}};
        QCoreApplication::sendEvent(file, &enter);
    });
    EXPECT_THAT(taken, ElementsAre(Command::open));
    EXPECT_EQ(app.pane(Pane::menu_help), "");
}

TEST_F(Menus, TheStatusPanesAreCutOffRatherThanHoldTheWindowWide)
{
    constexpr int narrow = 300;
    // A pane that insisted on room for this whole text would raise the window's minimum width, and
    // Qt would not shrink the window below that. Getting exactly 300 shows that the text is cut
    // instead.
    app.run([] { ui_show_prompt("Select a pad or track node to be moved"); });
    ui_main_frame().resize(narrow, ui_main_frame().height());
    EXPECT_EQ(ui_main_frame().width(), narrow);
}

} // namespace
} // namespace tessel
