// The rings of pointer events and keys, and the waits that let a module read them as plain sequential code.
// Every wait dispatches window events, so menu handlers, dialogs and the redraw hook run inside it.
#pragma once

#include "geometry/point.h"
#include "graphics/keys.h"

namespace tessel {

inline constexpr int button_left = 1;
inline constexpr int button_right = 2;

struct PointerEvent {
    Point at{};
    int buttons = 0; ///< 0 when nothing was pressed.
};

/// The pointer read of every module: waits, moves the rubber band and calls its move callback
/// (rubber_band.h). The position is in drawing coordinates, or in cells while the text screen is on. It also
/// returns, with no button, once after rb_begin, once for each key that waits, and after vdu_wake.
PointerEvent vdu_read_pointer();
/// The wait under vdu_read_pointer. The position is in window pixels, y downwards.
PointerEvent vdu_wait_pointer();
/// Where the pointer was last read, in the terms of vdu_read_pointer.
Point vdu_pointer_position();
/// Ends the current or the next pointer wait, so that a module notices a command while the mouse is at rest.
void vdu_wake();

/// Waits for a key.
KeyCode vdu_read_key();
/// Waits for a key, with the caret shown if the text screen is on.
KeyCode vdu_getkey();
/// The next key, or key_none at once. Cheap enough for the inner loop of a long run; it never runs the redraw
/// hook.
KeyCode vdu_poll_key();

/// Dispatches the events that wait and returns, to keep the window alive during a long run.
void vdu_pump_messages();
/// Pauses while dispatching events.
void vdu_delay(int tenths_of_a_second);

/// Each ring keeps the newest nineteen entries. The position is in window pixels, y downwards.
void vdu_queue_mouse(int buttons, Point at);
void vdu_queue_key(KeyCode key);
/// A press is a click at once, unless clicks are taken on release: then presses add up until a button is let
/// go.
void vdu_button_down(int button, Point at);
void vdu_button_up(Point at);
void vdu_set_click_on_release(bool on);
/// Drops the keys typed so far, also those that the window system is still delivering, such as a key typed
/// right behind the click that led here. A module starts, and a question is asked, with none, so that only a
/// key typed after it was shown answers it.
void vdu_flush_keys();
/// Waits for the key that answers the question just shown: the first typed after it. Every question that
/// one key answers takes it here.
KeyCode vdu_answer_key();
/// Empties both rings.
void vdu_reset_input();

} // namespace tessel
