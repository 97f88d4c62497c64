// No menu item is dead: each one that can be chosen is hooked, or gets some answer from the running module.
#include "database/job.h"
#include "graphics/drawing.h"
#include "graphics/screen.h"
#include "make_data/sample_board.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "shell/command_hooks.h"
#include "shell/command_queue.h"
#include "shell/command_routing.h"
#include "shell/tables/command_table.h"
#include "shell/tables/menu_table.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

// One menu bar to try. The id picks the layout whose commands are collected, and the name labels
// the test case.
struct MenuBar {
    const char* name;
    MenuId id;
    /// From the job menu of the sample job.
    void (*enter)(AppDriver& app);
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const MenuBar& bar, std::ostream* out)
{
    *out << bar.name;
}

void open_devices(AppDriver& app)
{
    app.menu("Libraries/Circuit Devices");
}

void open_outlines(AppDriver& app)
{
    app.menu("Libraries/Component Outines");
}

// Builds on open_devices(), since the editor is reached from the library module by opening one of
// its devices.
void open_device(AppDriver& app)
{
    open_devices(app);
    app.menu("File/Open Device");
    app.double_click("7474");
}

void open_outline(AppDriver& app)
{
    open_outlines(app);
    app.menu("File/Open Outline");
    app.double_click("DIL8");
}

const MenuBar menu_bars[] = {
    {"start", MenuId::start, [](AppDriver& app) { app.menu("File/Close Job"); }},
    {"job", MenuId::job, [](AppDriver&) {}},
    {"device_library", MenuId::device_library, open_devices},
    {"device_editor", MenuId::device_editor, open_device},
    {"outline_library", MenuId::outline_library, open_outlines},
    {"outline_editor", MenuId::outline_editor, open_outline},
    {"schematic", MenuId::schematic_editor, [](AppDriver& app) { app.menu("Circuit/Edit"); }},
    {"profile", MenuId::profile_editor, [](AppDriver& app) { app.menu("Artwork/Define Profile"); }},
    {"placement", MenuId::placement, [](AppDriver& app) { app.menu("Artwork/Place Parts"); }},
    {"artwork", MenuId::artwork_editor, [](AppDriver& app) { app.menu("Artwork/Editor"); }},
    {"two_layer_router", MenuId::two_layer_router,
     [](AppDriver& app) { app.menu("Artwork/2 Layer AutoRouter"); }},
    {"ripup_router", MenuId::ripup_router, [](AppDriver& app) { app.menu("Artwork/Rip/Retry Autorouter"); }},
};

// Goes depth first through the submenus. An item with Command::none adds nothing itself, but its
// own items are still visited, so commands below a plain heading are not lost.
void add_commands(const std::vector<MenuItem>& items, std::vector<Command>& commands)
{
    for (const MenuItem& item : items) {
        if (item.command != Command::none)
            commands.push_back(item.command);
        add_commands(item.items, commands);
    }
}

// Holds the running program and the commands of one menu bar. The program is kept from one command
// to the next and restarted when a command has moved it away from its starting state.
class LiveCommands : public testing::TestWithParam<MenuBar> {
protected:
    LiveCommands()
    {
        add_commands(menu_layout(GetParam().id), commands);
        start_afresh();
    }

    // Compares the program before and after the command. Leaving the module, opening a dialog or
    // changing the title counts as an effect, and so does a difference in appearance().
    bool has_an_effect(Command command)
    {
        // The group's own answer must not pass for that of the command behind it.
        const CommandInfo& info = command_info(command);
        // Posting the group first puts its answer into the picture taken as "before", so that what
        // differs afterwards comes from the command itself.
        if (info.group != Command::none && info.delivery == Delivery::posted)
            post(info.group);
        // Without the mark, a command that redraws the same picture would look as if it had done
        // nothing.
        app.run(scribble);
        const auto before = appearance();
        app.run([command] { ui_choose_command(command); });
        if (!has_left() && appearance() == before)
            return false;
        // This post is a probe: if it is left waiting, or makes the program leave, the module is
        // not back at its starting state and the next command needs a fresh start.
        if (!has_left())
            post(served_by_no_loop);
        if (has_left() || mod_command_waiting())
            start_afresh();
        return true;
    }

    AppDriver app;
    std::vector<Command> commands;

private:
    static constexpr Command served_by_no_loop = Command::about;

    /// A mark that any redraw wipes out.
    static void scribble()
    {
        graf_set_xor(false);
        graf_select_colour(graf_inq_screen().named.magenta);
        graf_fill_rect({100, 100}, 10, 10);
    }

    void post(Command command)
    {
        app.run([command] { mod_post_command(command); });
    }

    // The title is stored last, once enter has reached the module, because has_left() compares
    // against it. An earlier title would make each command seem to leave.
    void start_afresh()
    {
        app.restart();
        app.menu("File/Open Job");
        app.choose_file(join_path(install_folder(), "SampleDesigns/" + sample_board::file_name));
        GetParam().enter(app);
        title_ = app.title();
    }

    bool has_left() const { return app.exit_code() || !app.dialog().empty() || app.title() != title_; }

    // The job is part of the result, so a command that changes data without a visible sign still
    // counts. A command with no check condition gives false, which keeps the marks in step with
    // the commands.
    std::tuple<std::string, std::string, QImage, std::vector<bool>, Design> appearance() const
    {
        std::vector<bool> marks;
        for (const Command command : commands) {
            const CommandHooks::Condition checked = CommandHooks::check_of(command);
            marks.push_back(checked && checked());
        }
        return {app.mode_word(), app.prompt(), app.picture(), marks, job()};
    }

    std::string title_;
};

// A hooked command passes by having an action and is not run. The enabled state is asked just
// before each try, since earlier commands may have changed it.
TEST_P(LiveCommands, EveryEnabledItemIsHookedOrHasAnEffect)
{
    // The sample has that grid already, and no part left to place.
    std::erase(commands, Command::grid_inch_auto);
    std::erase(commands, Command::lay_place);
    for (const Command command : commands) {
        if (ui_command_enabled(command) && !CommandHooks::action_of(command)) {
            EXPECT_TRUE(has_an_effect(command)) << command_info(command).text;
        }
    }
}

// Gives one test case for each entry of menu_bars, so a dead item is reported under the module
// that shows it.
INSTANTIATE_TEST_SUITE_P(Menus, LiveCommands, testing::ValuesIn(menu_bars));

} // namespace
} // namespace tessel
