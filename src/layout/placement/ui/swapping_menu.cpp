// The Swapping menu: choosing a part, then pairs of its like gates or pins.
#include "database/job.h"
#include "editing/ui/bands.h"
#include "editing/ui/view.h"
#include "layout/placement/part_edits.h"
#include "layout/placement/swaps.h"
#include "layout/placement/ui/menus.h"
#include "layout/placement/ui/picture.h"

namespace tessel::placement {
namespace {

/// A gate's marker is as large as the round pad of this size.
constexpr int gate_marker_size_index = 4;
constexpr int tenths_for_single_gate = 10;

// Shows where the gates are: the outline of each gate's part, a filled square on the gate's
// centre, and a spoke from the centre to each of its pins. The spokes are half as wide as the
// square, so the square stands out where they meet.
void lay_draw_gates(const PlacementEditor& editor, const std::vector<Gate>& gates)
{
    const int side = view_len_to_screen(job_parameters().sizes[gate_marker_size_index].round_pad);
    for (const Gate& gate : gates) {
        lay_draw_outline(editor, gate.part, ColourItem::swap);
        graf_select_plane_colour(editor.colours[ColourItem::swap]);
        graf_fill_rect(view_to_screen(gate.centre) - Point{side / 2, side / 2}, side, side);
        graf_set_width(side / 2);
        for (const GatePin& pin : gate.pins) {
            graf_move(view_to_screen(gate.centre));
            graf_draw(view_to_screen(pin.at));
        }
        // The spoke width must not carry over to the outline of the next gate or to whatever is
        // drawn after this overlay.
        graf_set_width(0);
    }
}

// Draws each group as a star, with one line from its hub to each pin in it.
void lay_draw_swap_groups(const PlacementEditor& editor, const std::vector<SwapGroup>& groups)
{
    graf_select_plane_colour(editor.colours[ColourItem::swap]);
    for (const SwapGroup& group : groups) {
        for (const Point pin : group.pins)
            view_draw_line(group.hub, pin);
    }
}

/// Asks until `pick` finds something at a left click. Nothing after a right click or a command, which is then
/// left in `ended_by`. Pins may lie off the grid, so clicks don't snap.
template <typename Pick>
auto await_pick(std::string_view prompt, Command& ended_by, Pick pick) -> decltype(pick(Point{}))
{
    ui_show_prompt(prompt);
    for (;;) {
        const ViewInput input = view_wait_input(Snap::off);
        // Any input but a left click ends the wait. A left click that finds nothing leaves the
        // prompt standing and goes round again.
        if (!input.left()) {
            ended_by = input.command;
            // An empty result is a null pointer or an empty optional, depending on what `pick`
            // returns. The type therefore has to be default constructible and testable as a
            // condition.
            return {};
        }
        if (auto picked = pick(input.at))
            return picked;
    }
}

/// The part's nets stay highlighted only until a source is picked.
void end_highlight(PlacementEditor& editor)
{
    // The members not named here fall back to their defaults, which drops the nets and keeps the
    // overlay. Doing it again for a later pair changes nothing more.
    editor.emphasise({.overlay = editor.emphasis.overlay});
}

// A swap that went through needs a redraw to be seen; a refused one leaves the picture alone and
// gives its reason.
void show_outcome(const Result<>& swapped)
{
    if (swapped)
        view_redraw();
    else
        lay_complain(swapped.reason());
}

// Swaps pair after pair until the user stops. A right click at the source prompt leaves the loop,
// while one at the destination prompt just drops the source and asks for a new one. A command at
// either prompt ends the loop and is returned for the caller to carry out. The picked pointers
// refer into `gates`, which must stay unchanged meanwhile.
Command swap_gate_pairs(PlacementEditor& editor, const PartRecord& part, const std::vector<Gate>& gates)
{
    const std::string prompt = part.type + " " + part.outline + ": Select source gate";
    Command ended_by = Command::none;
    while (!is_command(ended_by)) {
        const Gate* source = await_pick(prompt, ended_by, [&](Point at) { return lay_pick_gate(gates, at); });
        if (!source)
            break;
        end_highlight(editor);
        // The band is tied to this pass of the loop, so it goes away whether a destination was
        // picked or not.
        const ScopedBand band{rb_line(source->centre)};
        const Gate* destination = await_pick("Select destination gate", ended_by, [&](Point at) {
            const Gate* gate = lay_pick_gate(gates, at);
            // A click on the source itself counts as finding nothing, so the wait goes on and a
            // gate can't be swapped with itself.
            return gate == source ? nullptr : gate;
        });
        if (destination)
            show_outcome(lay_swap_gates(editor.state, *source, *destination));
    }
    return ended_by;
}

// Follows the same steps as `swap_gate_pairs`, but both pins are given to the swap as numbers
// within the one part that the gate table was built for.
Command swap_pin_pairs(PlacementEditor& editor, int part, const std::vector<Gate>& gates)
{
    const std::string prompt = editor.state.parts[part].type + ": Select source pin";
    Command ended_by = Command::none;
    while (!is_command(ended_by)) {
        const auto source =
            await_pick(prompt, ended_by, [&](Point at) { return lay_pick_swap_pin(gates, at); });
        if (!source)
            break;
        end_highlight(editor);
        const ScopedBand band{rb_line(source->pin->at)};
        const auto destination = await_pick("Select destination pin", ended_by, [&](Point at) {
            const auto pin = lay_pick_swap_pin(gates, at);
            // A pin that can't change places with the source is treated as a miss, so the user can
            // simply click again.
            return pin && pin->swaps_with(*source) ? pin : std::nullopt;
        });
        if (destination)
            show_outcome(lay_swap_pins(editor.state, part, source->pin->number, destination->pin->number));
    }
    return ended_by;
}

Command swap_gates_of(PlacementEditor& editor, int part)
{
    const auto gates = editor.swap_data->gates_like(part);
    if (!gates) {
        lay_complain(gates.reason());
        return Command::none;
    }
    // The overlay holds its own copy of the gates, because it is kept in the editor and must not
    // depend on this function's locals. It is set before the gates are counted, so a lone gate is
    // still shown while the complaint is made.
    editor.emphasise({.nets_of = part, .highlight = true, .overlay = [&editor, all = *gates] {
                          lay_draw_gates(editor, all);
                      }});
    // Source and destination must differ, so with one gate no left click could ever satisfy the
    // destination prompt.
    if (gates->size() > 1)
        return swap_gate_pairs(editor, editor.state.parts[part], *gates);
    lay_complain("Only one gate of selected type", tenths_for_single_gate);
    return Command::none;
}

Command swap_pins_of(PlacementEditor& editor, int part)
{
    const auto gates = editor.swap_data->lay_build_gate_table(part);
    // A failed table and a table without swappable pins both end up as an empty list, and the
    // message below tells them apart. Past that check `gates` is known to hold a value.
    const auto groups = gates ? lay_swap_groups(*gates) : std::vector<SwapGroup>{};
    if (groups.empty()) {
        lay_complain(gates ? "Pin swap not possible on this device" : gates.reason());
        return Command::none;
    }
    editor.emphasise({.nets_of = part, .highlight = true, .overlay = [&editor, groups] {
                          lay_draw_swap_groups(editor, groups);
                      }});
    return swap_pin_pairs(editor, part, *gates);
}

// The frame shared by both kinds of swap: it makes sure there is swap data, then runs `swap_on`
// for the parts that are picked.
Command swap_mode(PlacementEditor& editor, std::string_view prompt, Command (*swap_on)(PlacementEditor&, int))
{
    // Built on first use and kept in the editor, so later visits to either swap mode find it
    // ready.
    if (!editor.swap_data)
        editor.swap_data.emplace(editor.state, job().devices);
    if (editor.swap_data->group_count() == 0) {
        ui_show_prompt("Not enough device data");
        graf_bell();
        return Command::none;
    }
    const auto pick = [&](Point at) { return lay_pick_placed_part(editor.state, at); };
    return for_each_pick(prompt, pick, [&](int part) {
        const Command ended_by = swap_on(editor, part);
        // Takes away the highlight and overlay that `swap_on` set, however it ended, so they don't
        // linger once the part is done with.
        editor.emphasise({});
        return ended_by;
    });
}

} // namespace

Command lay_gate_swap(PlacementEditor& editor)
{
    return swap_mode(editor, "Select a part for gate swapping", swap_gates_of);
}

Command lay_pin_swap(PlacementEditor& editor)
{
    return swap_mode(editor, "Select a part for pin swapping", swap_pins_of);
}

} // namespace tessel::placement
