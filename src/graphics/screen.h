// The life of the drawing layer: starting it, its size, graphics mode, and redrawing the whole picture.
//
// It needs no window. To draw off screen: graf_set_size, graf_init, draw, then take graf_image
// (screen_image.h).
#pragma once

#include <functional>
#include <string>

namespace tessel {

/// Starts the layer, unless it runs already, with the colour file that the settings name.
/// False after a message: the suite can't run then.
[[nodiscard]] bool graf_startup();
/// Starts the layer afresh with this colour file. False after a message.
[[nodiscard]] bool graf_init(const std::string& colour_file);
/// Drops the hooks, the bands and the waiting input.
void graf_shutdown();

/// Sizes the picture, in the screen's own pixels, and invalidates it.
/// `pixel_ratio` is the display's scale factor, which text and grid dots follow.
void graf_set_size(int width, int height, double pixel_ratio = 1.0);

/// Leaves text mode, resets the pen and the clip, and clears the picture to black.
void graf_mode_on();
/// Removes the redraw hook and lets the window go blank.
void graf_mode_off();
bool graf_is_graphics();

/// Draws the whole picture, for the screen or for a printed page. It may run inside any wait or dialog and
/// must not throw; whoever installs one removes it before what it refers to is gone.
using RedrawHook = std::function<void()>;
void graf_set_redraw(RedrawHook hook);

/// Runs the redraw hook now, or blanks the window if there is none. The hook starts with a plain pen and no
/// clip; afterwards the caller's pen and clip are back, and so is a live rubber band.
void graf_repaint();
/// Asks for one graf_repaint when events are next dispatched.
void graf_invalidate();

/// Puts off the repaints that graf_invalidate asks for, for as long as it lives.
class RepaintHold {
public:
    RepaintHold();
    ~RepaintHold();
    RepaintHold(const RepaintHold&) = delete;
    RepaintHold& operator=(const RepaintHold&) = delete;
};

/// True while the redraw hook draws a page (see printing.h).
bool graf_is_printing();
/// The number of that page.
int graf_print_page();

} // namespace tessel
