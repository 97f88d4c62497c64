/*
 * Turns window events into blocking reads of the pointer and the keyboard. The vdu_queue functions
 * fill two rings; a read takes from its ring and, while it finds nothing, repaints what is invalid
 * and waits for more events. A waiting key or a wake also ends a pointer read, as an event without
 * buttons at the last known position. That position is kept in window pixels and converted only
 * when it is handed to a module.
 */
#include "graphics/input.h"

#include "graphics/layer.h"
#include "graphics/text_screen.h"
#include "platform/ui/event_pump.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace tessel {

using graf::layer;

namespace {

/// A queue that loses its oldest entry when it is full.
template <typename Entry>
class Ring {
public:
    void push(const Entry& entry)
    {
        if (entries_.size() == capacity)
            entries_.pop_front();
        entries_.push_back(entry);
    }

    // The ring must not be empty; callers check that first.
    Entry pop()
    {
        const Entry oldest = entries_.front();
        entries_.pop_front();
        return oldest;
    }

    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    static constexpr std::size_t capacity = 19;
    std::deque<Entry> entries_;
};

struct Input {
    Ring<PointerEvent> mouse;
    Ring<KeyCode> keys;
    std::size_t keys_reported = 0; ///< How many of the waiting keys have ended a pointer wait.
    bool woken = false;
    int buttons_collected = 0;
};

constexpr int milliseconds_per_tenth = 100;

Input input;
bool click_on_release = false;
Point last_pointer{};

// In a window 600 high, the top row 0 becomes 599 and the bottom row 599 becomes 0.
Point graf_flip_pointer(Point pixel)
{
    return {pixel.x, layer.screen.height - 1 - pixel.y};
}

void await_events()
{
    graf::repaint_if_invalid();
    pump_wait();
}

KeyCode take_key()
{
    // Keys left behind count as unreported again, so each of them ends another pointer wait.
    input.keys_reported = 0;
    return input.keys.pop();
}

// Real pointer events go first, then keys not yet reported, then a wake. The keys stay in their
// ring for a key read to take.
std::optional<PointerEvent> take_pointer_event()
{
    if (!input.mouse.empty())
        return input.mouse.pop();
    if (input.keys.size() > input.keys_reported)
        ++input.keys_reported;
    else if (!input.woken)
        return std::nullopt;
    return PointerEvent{last_pointer};
}

} // namespace

void graf::centre_pointer()
{
    last_pointer = {layer.screen.width / 2, layer.screen.height / 2};
}

void graf::keep_pointer_in_window()
{
    last_pointer = {std::min(last_pointer.x, layer.screen.width - 1),
                    std::min(last_pointer.y, layer.screen.height - 1)};
}

PointerEvent vdu_read_pointer()
{
    if (graf::band_take_immediate_read())
        return {vdu_pointer_position()};
    const int buttons = vdu_wait_pointer().buttons;
    // Read after the wait, which has just updated the last position.
    const Point at = vdu_pointer_position();
    graf::band_follow(at);
    return {at, buttons};
}

PointerEvent vdu_wait_pointer()
{
    for (;;) {
        if (const auto event = take_pointer_event()) {
            // Any return uses up the wake, so a wake that coincides with a click causes no second
            // return.
            input.woken = false;
            last_pointer = event->at;
            graf::repaint_if_invalid();
            return *event;
        }
        await_events();
    }
}

Point vdu_pointer_position()
{
    return layer.pointer_in_cells ? vdu_pixel_to_cell(last_pointer) : graf_flip_pointer(last_pointer);
}

void vdu_wake()
{
    input.woken = true;
}

KeyCode vdu_read_key()
{
    while (input.keys.empty())
        await_events();
    return take_key();
}

KeyCode vdu_getkey()
{
    vdu_caret(true);
    const KeyCode key = vdu_read_key();
    vdu_caret(false);
    return key;
}

KeyCode vdu_poll_key()
{
    if (input.keys.empty()) {
        const RepaintHold hold;
        pump_now_and_then();
    }
    return input.keys.empty() ? key_none : take_key();
}

void vdu_pump_messages()
{
    graf::repaint_if_invalid();
    pump_pending();
}

void vdu_delay(int tenths_of_a_second)
{
    graf::repaint_if_invalid();
    pump_pause(tenths_of_a_second * milliseconds_per_tenth);
}

void vdu_queue_mouse(int buttons, Point at)
{
    input.mouse.push({at, buttons});
}

// With 19 keys waiting and all reported, a new key pushes out the oldest and the count drops to
// 18, so the new one still ends a wait.
void vdu_queue_key(KeyCode key)
{
    input.keys.push(key);
    // A full ring has lost a key, which must not count as reported any more.
    input.keys_reported = std::min(input.keys_reported, input.keys.size() - 1);
}

void vdu_button_down(int button, Point at)
{
    if (click_on_release)
        input.buttons_collected |= button;
    else
        vdu_queue_mouse(button, at);
}

void vdu_button_up(Point at)
{
    if (click_on_release)
        vdu_queue_mouse(std::exchange(input.buttons_collected, 0), at);
}

void vdu_set_click_on_release(bool on)
{
    click_on_release = on;
}

void vdu_flush_keys()
{
    // Events must be pumped before the ring is cleared, or keys still on their way would arrive
    // after it.
    pump_input_so_far();
    input.keys.clear();
    input.keys_reported = 0;
}

KeyCode vdu_answer_key()
{
    vdu_flush_keys();
    return vdu_getkey();
}

void vdu_reset_input()
{
    // The click mode and the last pointer position lie outside Input and survive this.
    input = {};
}

} // namespace tessel
