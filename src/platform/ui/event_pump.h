// Modules are sequential loops, so they run the window system's events themselves, through these calls.
#pragma once

namespace tessel {

/// Sleeps until there is an event, then handles all that are waiting.
void pump_wait();

/// Handles the events that are waiting and returns at once.
void pump_pending();

/// As `pump_pending`, after taking in all that the window system holds for the program, also what is still on
/// its way, so that the input given before now has been handled.
void pump_input_so_far();

/// As `pump_pending`, but at most some thirty times a second: cheap enough for a computation's inner loop.
void pump_now_and_then();

/// Makes `pump_now_and_then` handle the events on every call, so that a test can step in at an exact moment.
void pump_every_time(bool every_time);

/// Keeps the windows alive for a while, so that a person can read a status.
void pump_pause(int milliseconds);

/// Tests and benchmarks have nobody to read a status, and turn the pauses off.
void pump_enable_pauses(bool enabled);

/// What a pump throws after `pump_request_quit`. It unwinds the running module and ends the program.
struct QuitRequest {};

/// Makes the next pump that runs outside any dialog or event handler throw `QuitRequest`, once.
void pump_request_quit(bool requested);

} // namespace tessel
