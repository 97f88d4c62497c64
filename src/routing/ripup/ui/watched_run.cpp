/*
 * Runs the router on the open job and turns the engine's callbacks into drawing, progress and
 * questions. start() has to succeed before route_and_offer_results(), which redraws the board
 * whenever the run reports a step and once more at the end, then asks whether to keep the results.
 * In between, the callbacks draw piece by piece and pump events now and then, so that a stop
 * request can come in. The request waits in stop_requested_ until the engine polls for it.
 */
#include "routing/ripup/ui/watched_run.h"

#include "database/job.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/view.h"
#include "platform/ui/event_pump.h"
#include "platform/ui/message_box.h"
#include "routing/ripup/ui/stop_dialogs.h"
#include "shell/module_screen.h"

namespace tessel::ripup {
namespace {

constexpr const char* error_caption = "Sroute error";

/// Under the colour's own mask, erasing spares what other colours have drawn there.
void sr_cb_mode(ColourIndex colour, Ink ink)
{
    graf_select_plane_colour(colour);
    graf_set_width(0);
    if (ink == Ink::erase)
        graf_set_colour(0);
}

ColourIndex colour_of_layer(int layer)
{
    return job_parameters().layer_colours[layer].colour;
}

void draw_outline_of_pad(PadStyle style, int layer, Point at, Ink ink)
{
    const DrawStateScope pen;
    const ScopedDrawStyle outlines{{}};
    sr_cb_mode(colour_of_layer(layer), ink);
    view_draw_item(make_pad(style.kind, style.size_index, at));
}

// Drawn in xor mode, so a second call with the same box restores what was underneath.
void toggle_window(const Box& window)
{
    const DrawStateScope pen;
    sr_cb_mode(mod_colours().yellow, Ink::draw);
    graf_set_xor(true);
    graf_set_dash(true);
    view_draw_rect(window);
}

} // namespace

// The run is handed this object as its host before step_, stop_requested_ and shown_window_ are
// initialised, so nothing may call back until the constructor is done.
WatchedRun::WatchedRun(RouterStatusBar& status_bar) : status_bar_(status_bar), run_(job(), *this) {}

bool WatchedRun::start()
{
    if (const Result<> exported = run_.export_board(); !exported) {
        show_error(exported.reason(), error_caption);
        return false;
    }
    PromptProgress prompt;
    const Result<> loaded = run_.load_engine(prompt);
    ui_show_prompt({});
    if (!loaded)
        show_error(loaded.reason(), "Router init failed");
    return static_cast<bool>(loaded);
}

void WatchedRun::route_and_offer_results()
{
    run_.route([this](RouterStep step) {
        // Kept for sr_cb_progress, which isn't told the step.
        step_ = step;
        // Erasing leaves holes in whatever lies near.
        redraw();
        pump_pending();
    });
    redraw();
    graf_bell();
    if (!ask_to_save_results())
        return;
    if (const Result<RoutingResults> results = run_.results())
        save_routing_results(*results);
    else
        show_error(results.reason() + "\n\nThe job has not been changed.", error_caption);
}

void WatchedRun::redraw()
{
    mod_clear_view();
    view_draw_profile();
    run_.draw();
    // Clearing the view has wiped the box too, so one toggle shows it again and keeps the screen
    // in line with shown_window_.
    if (shown_window_)
        toggle_window(*shown_window_);
}

void WatchedRun::sr_cb_pin(int pinstack, Point at)
{
    const Padstack& stack = run_.padstack(pinstack);
    draw_outline_of_pad(stack.style, stack.layer, at, Ink::draw);
}

void WatchedRun::sr_cb_via(Point at, Ink ink)
{
    draw_outline_of_pad({ItemKind::round_pad, via_size_index}, drilled_layer, at, ink);
}

void WatchedRun::sr_cb_track(const SrTrack& track, Ink ink)
{
    const DrawStateScope pen;
    sr_cb_mode(colour_of_layer(run_.plan().artwork_layer_of(track.layer)), ink);
    // Has to follow sr_cb_mode, which sets the width to 0.
    graf_set_width(view_len_to_screen(track.width));
    for (size_t i = 1; i < track.points.size(); ++i)
        view_draw_arc_segment(view_to_screen(track.points[i - 1]), view_to_screen(track.points[i]), 0);
}

void WatchedRun::sr_cb_line(Point from, Point to, Ink ink)
{
    const DrawStateScope pen;
    sr_cb_mode(job_parameters().router_track_colour, ink);
    view_draw_line(from, to);
}

void WatchedRun::sr_cb_window(const Box& window)
{
    toggle_window(window);
    // Calls have to come in pairs with the same box: the first draws and stores it, the second
    // wipes it and empties the field.
    shown_window_ = shown_window_ ? std::nullopt : std::optional{window};
    if (shown_window_)
        pump_now_and_then();
}

void WatchedRun::sr_cb_progress(const SrProgress& progress)
{
    status_bar_.show_progress(step_, progress);
    pump_now_and_then();
}

Interruption WatchedRun::sr_cb_poll_stop()
{
    // Pumping first lets a click that is still waiting set stop_requested_ in time for this poll.
    pump_now_and_then();
    if (!stop_requested_)
        return Interruption::none;
    const Interruption answer = ask_how_to_go_on();
    // Cleared after the answer, so a request made while the question is open doesn't raise it
    // again.
    stop_requested_ = false;
    return answer;
}

void WatchedRun::sr_cb_error(const std::string& message)
{
    show_error(message, error_caption);
}

} // namespace tessel::ripup
