// The frame of every graphic editor: its set-up and tear-down, its keys, and its command loops as tables.
// layout/profile/ui/profile_editor.cpp is a whole editor written with it.
#pragma once

#include "editing/ui/input.h"
#include "editing/ui/view_commands.h"
#include "graphics/keys.h"
#include "shell/command_hooks.h"

#include <functional>
#include <string>
#include <vector>

namespace tessel {

/// Moves the click of Grid/Set Origin onto something nearby.
using DatumSnap = std::function<Point(Point)>;

struct EditorSetup {
    /// Draws the whole picture, beginning with `mod_clear_view`. It may run inside any wait.
    std::function<void()> redraw{};
    ViewRules view = board_view_rules();
    /// Is offered each key first, while the band is hidden; false leaves it to `view_handle_key`. It may
    /// open dialogs, replace the band with `rb_set_shape`, and chain.
    std::function<bool(KeyCode)> on_key{};
    DatumSnap snap_datum{};
};

/// While it lives, the view belongs to one editor: graphics mode, colours, a fresh grid, thin lines, no
/// region, the redraw hook, the keys and the read-out, and the check marks of the Grid menu. Declare it after
/// whatever its callbacks use. It draws nothing: choose a view, then call `view_redraw`.
class EditorScope {
public:
    explicit EditorScope(EditorSetup setup);
    ~EditorScope();
    EditorScope(const EditorScope&) = delete;
    EditorScope& operator=(const EditorScope&) = delete;

private:
    CommandHooks hooks_;
};

/// The move callback that `EditorScope` installs: follows the pointer with the cursor and the read-out, and
/// carries out a waiting key.
void editor_on_pointer_move(Point pixel);

/// One row of a command loop. `run` returns the command that ended it, which is served next, or
/// `Command::none`. A `word` is the mode word meanwhile, and both panes are cleared afterwards; without one
/// the panes are `run`'s own business.
struct EditorMode {
    Command command;
    std::string word;
    std::function<Command()> run;
};
using ModeTable = std::vector<EditorMode>;

/// For the row of a command that is done at once.
std::function<Command()> at_once(std::function<void()> action);

/// The outer loop: serves the rows (groups, and commands that stand alone), the view commands and the Grid
/// menu, drops anything else, and returns the first of `exits` that arrives.
Command run_editor(const ModeTable& groups, const std::vector<Command>& exits = {Command::close});

/// The loop of one group: serves its rows and the view commands, until a command arrives that `run_editor`
/// has a row or an exit for. Its own rows come first, so they may take over any command. `before_each` runs
/// before every command is awaited or served.
Command run_group(const ModeTable& modes, const std::function<void()>& before_each = {});

} // namespace tessel
