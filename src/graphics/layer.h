// The drawing layer's state and the links between its own files. Nothing outside graphics/ includes this.
#pragma once

#include "graphics/drawing.h"
#include "graphics/screen.h"

#include <functional>
#include <vector>

namespace tessel::graf {

class PageDevice;

enum class Mode { blank, graphics, text };

struct GrafContext {
    GrafScreen screen;
    bool hatched = false;
    bool pen_dirty = true;
    std::vector<DrawState> state_stack;
    PageDevice* page = nullptr; ///< Set while a page is printed.

    bool initialised = false;
    Mode mode = Mode::blank;
    bool pointer_in_cells = false;
    RedrawHook redraw;
    bool invalid = false;
    /// Above 0 the redraw hook must wait: it is running already, or its data is in the middle of a
    /// computation.
    int repaint_holds = 0;
    /// Set by the canvas: has repaint_if_invalid called when events are next dispatched.
    std::function<void()> schedule_repaint;
};

inline GrafContext layer;

void set_draw_state(const DrawState& state);
void repaint_if_invalid();

/// Puts the clip box back when it goes out of scope.
class ClipScope {
public:
    ClipScope();
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Box box_;
    bool whole_window_;
};

/// Takes the pointer to be in the middle of the window until it is heard from.
void centre_pointer();
/// Keys are served only while the pointer is over the view, so a view that shrinks takes it along.
void keep_pointer_in_window();

/// True once after each rb_begin.
bool band_take_immediate_read();
/// Moves the live band to the pointer and tells its move callback.
void band_follow(Point pointer);
/// Draws the live band again in a picture that was redrawn from nothing.
void band_redraw();
void band_forget_all();

} // namespace tessel::graf
