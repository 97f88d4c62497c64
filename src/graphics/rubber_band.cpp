#include "graphics/rubber_band.h"

#include "graphics/input.h"
#include "graphics/layer.h"

#include <utility>
#include <vector>

namespace tessel {

namespace {

struct RubberBand {
    BandCallback draw;
    MoveCallback move;
    ColourIndex colour;
    DrawState state_before;
    Point at;
    bool shown = false;
    bool immediate_read = true;
};

/// The last one is live; those before it are hidden.
std::vector<RubberBand> bands;

void paint(const RubberBand& band, bool on)
{
    if (!band.draw)
        return;
    const DrawStateScope state;
    graf_set_xor(true);
    graf_select_plane_colour(band.colour);
    // The band must be erased with the pen that drew it, whatever has been drawn in between.
    graf_set_width(0);
    graf_set_dash(band.state_before.dash);
    band.draw(on, band.at);
}

} // namespace

void rb_begin(BandCallback draw, ColourIndex colour, MoveCallback move)
{
    rb_draw(false);
    bands.push_back(
        {std::move(draw), std::move(move), colour, graf_inq_screen().state, vdu_pointer_position()});
    graf_set_xor(true);
    rb_draw(true);
}

void rb_end()
{
    if (bands.empty())
        return;
    rb_draw(false);
    graf::set_draw_state(bands.back().state_before);
    bands.pop_back();
    rb_draw(true);
}

void rb_draw(bool on)
{
    if (!bands.empty() && std::exchange(bands.back().shown, on) != on)
        paint(bands.back(), on);
}

RubberBandScope::RubberBandScope(BandCallback draw, ColourIndex colour, MoveCallback move)
    : outer_bands_(bands.size())
{
    rb_begin(std::move(draw), colour, std::move(move));
}

RubberBandScope::~RubberBandScope()
{
    while (bands.size() > outer_bands_)
        rb_end();
}

bool graf::band_take_immediate_read()
{
    return !bands.empty() && std::exchange(bands.back().immediate_read, false);
}

void graf::band_follow(Point pointer)
{
    if (bands.empty())
        return;
    if (pointer != bands.back().at) {
        rb_draw(false);
        bands.back().at = pointer;
        rb_draw(true);
    }
    // A copy, since the callback may end the band that owns it.
    if (const MoveCallback move = bands.back().move) {
        const ClipScope clip;
        move(pointer);
    }
}

void graf::band_redraw()
{
    if (!bands.empty() && bands.back().shown)
        paint(bands.back(), true);
}

void graf::band_forget_all()
{
    bands.clear();
}

} // namespace tessel
