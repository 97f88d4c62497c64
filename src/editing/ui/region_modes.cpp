/*
 * Keeps one region, one target and the operation pending on them in a single shared state, which
 * the modes change and the accessors read. Frames are drawn straight into the view and erased by
 * drawing them again in black, so the state also remembers the colour each one shows in. A box
 * must therefore be hidden while the state still holds its old corners, then changed, then shown.
 * The modes that change a box follow that order themselves.
 */
#include "editing/ui/region_modes.h"

#include "database/job.h"
#include "database/units.h"
#include "editing/ui/bands.h"
#include "editing/ui/grid_display.h"
#include "editing/ui/view.h"
#include "platform/text.h"
#include "shell/module_screen.h"

namespace tessel {
namespace {

/// A new region, in pixels from the lower left corner of the view.
constexpr Box first_region{{224, 224}, {288, 288}};

struct RegionState {
    Box region{};
    RegionTarget target{};
    /// Nothing while the frame is hidden.
    std::optional<ColourIndex> region_colour{};
    std::optional<ColourIndex> target_colour{};
    Command operation = Command::none;
};

RegionState state;

void draw_frame(const Box& box, ColourIndex colour)
{
    graf_select_colour(colour);
    view_draw_rect(box);
}

// Draws only when the colour changes, a hidden frame counting as black, so hiding twice draws
// nothing. It erases at the box's present corners, so pass the box that was last drawn.
void show_frame(const Box& box, std::optional<ColourIndex>& shown, ColourIndex colour)
{
    const ColourIndex black = mod_colours().black;
    if (colour != shown.value_or(black))
        draw_frame(box, colour);
    shown = colour == black ? std::nullopt : std::optional{colour};
}

void view_target_readout()
{
    const Point offset = state.target.corner() - state.region.low;
    ui_show_grid_info(strprintf("DX: %s DY: %s ", units_format(offset.x, job().metric).c_str(),
                                units_format(offset.y, job().metric).c_str()));
}

std::string_view placing_word(Command operation)
{
    if (operation == Command::window_rotate)
        return "WINDOW:ROTATE";
    return operation == Command::window_copy ? "WINDOW:COPY" : "WINDOW:MOVE";
}

} // namespace

void view_region_init()
{
    // Hides before the assignment, which forgets both boxes and their colours; a frame still
    // showing would then stay in the picture.
    view_region_hide_all();
    state = {.region = {grid_snap(view_px_to_world(first_region.low)),
                        grid_snap(view_px_to_world(first_region.high))}};
    view_region_show(mod_colours().yellow);
}

void view_region_reset()
{
    state = {};
}

Box view_region()
{
    return state.region;
}

RegionTarget view_target()
{
    return state.target;
}

bool view_region_contains(Point point)
{
    return state.region.contains(point);
}

void view_set_region(const Box& region)
{
    state.region = region;
}

Command view_region_command()
{
    return state.operation;
}

void view_region_set_command(Command command)
{
    state.operation = command;
}

void view_region_show(ColourIndex colour)
{
    show_frame(state.region, state.region_colour, colour);
}

void view_target_show(ColourIndex colour)
{
    show_frame(state.target.box, state.target_colour, colour);
}

void view_region_hide_all()
{
    view_target_show(mod_colours().black);
    view_region_show(mod_colours().black);
}

void view_region_redraw()
{
    if (state.region_colour)
        draw_frame(state.region, *state.region_colour);
    if (state.target_colour)
        draw_frame(state.target.box, *state.target_colour);
}

Command view_region_define()
{
    view_target_show(mod_colours().black);
    state.operation = Command::none;
    const ModePrompt prompt{"WINDOW:DEFINE", "Drag box corners to frame correct region"};
    return for_each_click([](Point at) {
        const Point fixed = region_fixed_corner(state.region, at);
        // Off during the drag, while the state still has the old corners. Input that isn't a click
        // leaves the region as it was, and yellow brings it back.
        view_region_show(mod_colours().black);
        const ViewInput dragged = rb_drag_rect(fixed);
        if (dragged.clicked())
            state.region = Box::spanning(fixed, dragged.at);
        view_region_show(mod_colours().yellow);
        return dragged.command;
    });
}

Command view_region_wait(Command operation)
{
    view_target_show(mod_colours().black);
    view_region_show(mod_colours().green);
    state.operation = operation;
    const Command next = wait_for_command();
    ui_show_mode_word({});
    ui_show_prompt({});
    return next;
}

Command view_region_place(Command operation, const Box& limits)
{
    const bool rotated = operation == Command::window_rotate;
    const Box region = state.region;
    const ModePrompt prompt{placing_word(operation), "Position target window at required location"};
    // A quarter turn swaps the sides and puts the box below its origin: a region 300 wide and 100
    // high gives (100, -300).
    const ScopedBand band{
        rb_box(rotated ? Point{region.height(), -region.width()} : Point{region.width(), region.height()})};

    const Command next = for_each_click([&](Point at) {
        // The old target goes first, since the next line overwrites the box needed to erase it.
        view_target_show(mod_colours().black);
        state.target = region_target_at(region, at, limits, rotated);
        view_target_show(mod_colours().red);
        state.operation = operation;
        view_target_readout();
        // After a move or copy click the band loses its shape; for a rotation it stays for the
        // next click.
        if (!rotated)
            rb_set_shape({});
    });
    grid_update_status();
    return next;
}

} // namespace tessel
