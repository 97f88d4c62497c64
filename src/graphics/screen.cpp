/*
 * Starts and stops the drawing layer, switches its modes and runs the redraw hook for the screen
 * or a page. Requests for a repaint only set a flag and ask the canvas to schedule one; the
 * repaint itself happens when events are next waited for or dispatched and no RepaintHold is
 * alive. A repaint wipes the picture, runs the hook with a plain pen and then draws the rubber
 * band again. Printing runs the same hook with a page in place of the screen.
 */
#include "graphics/screen.h"

#include "database/config.h"
#include "graphics/device/page_device.h"
#include "graphics/device/screen_device.h"
#include "graphics/input.h"
#include "graphics/layer.h"
#include "graphics/printing.h"
#include "graphics/text_screen.h"
#include "graphics/text_sink.h"
#include "platform/settings.h"

#include <algorithm>
#include <utility>

namespace tessel {

using graf::layer;
using graf::Mode;
using graf::screen_device;

namespace {

constexpr int page_size = 32000;

void run_redraw_hook()
{
    // A copy, since a hook may install another.
    if (const RedrawHook hook = layer.redraw)
        hook();
}

/// Whatever band or half-done drawing the hook interrupts, it starts with a plain pen.
void reset_pen()
{
    graf_set_xor(false);
    graf_set_dash(false);
    graf_set_width(0);
    graf_all_planes();
}

/// Makes a page the device and the screen again afterwards.
class PageScope {
public:
    // The screen is copied before its size is replaced, so the destructor can bring back size, pen
    // and current point together.
    PageScope(QPainter& painter, const PrintSetup& setup)
        : painter_(painter), device_(painter, setup), screen_(layer.screen)
    {
        painter_.save();
        layer.page = &device_;
        layer.screen.width = page_size;
        layer.screen.height = page_size;
    }

    ~PageScope()
    {
        layer.page = nullptr;
        layer.screen = screen_;
        // The screen device must be given its pen again, since the flag was last cleared for the
        // page.
        layer.pen_dirty = true;
        painter_.restore();
    }

    PageScope(const PageScope&) = delete;
    PageScope& operator=(const PageScope&) = delete;

private:
    QPainter& painter_;
    graf::PageDevice device_;
    GrafScreen screen_;
};

} // namespace

bool graf_startup()
{
    if (layer.initialised)
        return true;
    const std::string unset = "-none-";
    const std::string colour_file = settings_get(config_section, config_key::colour_defs, unset);
    if (colour_file == unset) {
        graf_error_box("No colour_defs value in tessel2.ini file\n");
        return false;
    }
    return graf_init(colour_file);
}

bool graf_init(const std::string& colour_file)
{
    // Starts from a clean layer even when called twice. If the colours can't be read, the layer
    // stays shut down.
    graf_shutdown();
    graf::centre_pointer();
    layer.initialised = col_read_defs(colour_file);
    return layer.initialised;
}

void graf_shutdown()
{
    vdu_reset_input();
    vdu_set_click_on_release(false);
    ui_set_text_sink(nullptr);
    graf::band_forget_all();
    // Bands are forgotten without restoring the state from before them, so the pen is reset here.
    graf::set_draw_state({});
    graf_fill_solid();
    graf_set_clip({});
    layer.state_stack.clear();
    layer.redraw = {};
    layer.mode = Mode::blank;
    layer.pointer_in_cells = false;
    layer.initialised = false;
}

void graf_set_size(int width, int height, double pixel_ratio)
{
    layer.screen.width = std::max(width, 0);
    layer.screen.height = std::max(height, 0);
    screen_device().resize(layer.screen.width, layer.screen.height, pixel_ratio);
    graf::keep_pointer_in_window();
    graf_invalidate();
}

void graf_mode_on()
{
    vdu_text_off();
    ui_set_text_sink(graf_write_string);
    layer.pointer_in_cells = false;
    layer.mode = Mode::graphics;
    // The caller draws a new picture next, which an earlier request for a repaint must not wipe out.
    layer.invalid = false;

    // Hatch, exclusive-or and clip must all be off before the fill, or parts of the old picture
    // would remain.
    graf_fill_solid();
    graf_select_colour(layer.screen.named.black);
    graf_set_xor(false);
    graf_set_dash(false);
    graf_set_clip({});
    graf_fill_rect({0, 0}, layer.screen.width, layer.screen.height);
}

void graf_mode_off()
{
    // With no hook and no graphics mode, the repaint requested here leaves the window white.
    layer.redraw = {};
    layer.mode = Mode::blank;
    graf_invalidate();
}

bool graf_is_graphics()
{
    return layer.mode == Mode::graphics;
}

void graf_set_redraw(RedrawHook hook)
{
    layer.redraw = std::move(hook);
}

void graf_repaint()
{
    // Cleared before the hook runs, so that a request made by the hook itself counts as a new one.
    layer.invalid = false;
    const RepaintHold hold;
    {
        // This block ends before the band is drawn again, so the band gets the caller's clip back.
        // The current point is put back by hand, as neither scope covers it.
        const DrawStateScope pen;
        const graf::ClipScope clip;
        const Point current = layer.screen.current;
        reset_pen();
        graf_set_clip({});
        // Cleared here, since a hook that only draws would leave the old band behind.
        screen_device().picture_to_change().fill(graf_is_graphics() ? Qt::black : Qt::white);
        run_redraw_hook();
        layer.screen.current = current;
    }
    graf::band_redraw();
}

void graf_invalidate()
{
    // Without a canvas to schedule it, the request waits for the next call of repaint_if_invalid.
    layer.invalid = true;
    if (layer.schedule_repaint)
        layer.schedule_repaint();
}

void graf::repaint_if_invalid()
{
    if (layer.invalid && layer.repaint_holds == 0)
        graf_repaint();
}

RepaintHold::RepaintHold()
{
    ++layer.repaint_holds;
}

RepaintHold::~RepaintHold()
{
    // Requests that came during the hold were passed over, so the last hold to end schedules them
    // anew.
    if (--layer.repaint_holds == 0 && layer.invalid)
        graf_invalidate();
}

void graf_begin_print(QPainter& page, const PrintSetup& setup)
{
    // Declared first so that it ends last: the page is gone and the clip restored before the
    // screen's repaint is scheduled.
    const RepaintHold hold;
    const graf::ClipScope clip;
    const PageScope scope(page, setup);
    // Must follow the switch to the page, where width 0 becomes the page's own thin line.
    reset_pen();
    run_redraw_hook();
    // The hook has fitted its view of the world to the page; running it for the screen undoes that.
    layer.invalid = true;
}

bool graf_is_printing()
{
    return layer.page != nullptr;
}

int graf_print_page()
{
    return layer.page ? layer.page->page() : 1;
}

} // namespace tessel
