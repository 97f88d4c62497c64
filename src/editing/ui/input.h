// The waits that editing modes are written with, and the status panes that tell the user about them.
//
//     Command delete_track_mode(int block)
//     {
//         const ModePrompt prompt{"AMEND:DELTRK", "Click on tracks to delete them"};
//         return for_each_click([&](Point at) {
//             if (const auto hit = pick_vertex(block, at, PickKinds::lines))
//                 item_delete_with_redraw(*hit);
//             else
//                 graf_bell();
//         });
//     }
#pragma once

#include "graphics/drawing.h"
#include "graphics/input.h"
#include "graphics/rubber_band.h"
#include "shell/commands.h"
#include "shell/status_panes.h"

#include <string_view>
#include <type_traits>

namespace tessel {

/// True for what the user chose, false for `Command::none` and `Command::click`.
constexpr bool is_command(Command command)
{
    return command > Command::none;
}

enum class Snap { off, on };

/// A point of the world, and the button that was pressed there.
struct Click : Point {
    int buttons = 0;

    bool left() const { return buttons == button_left; }
    bool right() const { return buttons == button_right; }
};

struct ViewInput {
    Command command = Command::none; ///< `Command::click` for a click.
    Click at{};

    bool clicked() const { return command == Command::click; }
    bool left() const { return clicked() && at.left(); }
    bool right() const { return clicked() && at.right(); }
};

/// Waits for a command or a click. The click lies inside the coordinate space and becomes the view's cursor.
ViewInput view_wait_input(Snap snap = Snap::on);

/// The same while `band` (see bands.h) follows the pointer.
ViewInput view_wait_input(BandCallback band, Snap snap = Snap::on);

/// Waits for a command and ignores clicks.
Command wait_for_command();

/// Shows a mode word and a prompt, and clears both panes when the mode ends.
class ModePrompt {
public:
    explicit ModePrompt(std::string_view word, std::string_view prompt = {});
    ~ModePrompt();
    ModePrompt(const ModePrompt&) = delete;
    ModePrompt& operator=(const ModePrompt&) = delete;
};

/// Shows the prompt and rings, then waits for a key: true for a second Escape, else the prompt is cleared.
bool escape_confirmed(std::string_view prompt);

/// The result of a step of a mode; a step that returns nothing never ends its mode.
template <typename Step, typename Argument>
Command run_step(Step& step, Argument&& argument)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Step&, Argument>>) {
        step(std::forward<Argument>(argument));
        return Command::none;
    } else {
        return step(std::forward<Argument>(argument));
    }
}

/// Calls `on_click` with each `Click` (or its `Point`) until a command arrives, and returns that. An
/// `on_click` that waits itself returns what ended its wait: a command ends the mode as well. A prompt is
/// shown anew before each click.
template <typename OnClick>
Command for_each_click(std::string_view prompt, OnClick on_click, Snap snap = Snap::on)
{
    for (;;) {
        if (!prompt.empty())
            ui_show_prompt(prompt);
        const ViewInput input = view_wait_input(snap);
        const Command result = input.clicked() ? run_step(on_click, input.at) : input.command;
        if (is_command(result))
            return result;
    }
}

template <typename OnClick>
Command for_each_click(OnClick on_click, Snap snap = Snap::on)
{
    return for_each_click({}, std::move(on_click), snap);
}

/// The same for what `pick` finds at each click, an optional or a pointer; a miss rings the bell.
template <typename Pick, typename OnHit>
Command for_each_pick(std::string_view prompt, Pick pick, OnHit on_hit, Snap snap = Snap::on)
{
    const auto on_click = [&](Click at) {
        if (auto hit = pick(at))
            return run_step(on_hit, *hit);
        graf_bell();
        return Command::none;
    };
    return for_each_click(prompt, on_click, snap);
}

} // namespace tessel
