// The band that follows the pointer: every vdu_read_pointer erases it and draws it again with exclusive-or.
#pragma once

#include "geometry/point.h"
#include "graphics/colours.h"

#include <cstddef>
#include <functional>

namespace tessel {

/// Draws (`on`) or erases the band's shape for a pointer position. It must not throw.
using BandCallback = std::function<void(bool on, Point at)>;
/// Hears of every pointer read. It may end the band and begin another.
using MoveCallback = std::function<void(Point at)>;

/// Starts a band at the pointer; either callback may be empty. All drawing is exclusive-or until rb_end.
/// A band begun while another is live hides that one until it ends.
void rb_begin(BandCallback draw, ColourIndex colour, MoveCallback move);
/// Erases the band and restores the drawing state of before rb_begin. Does nothing without a band.
void rb_end();
/// Shows or hides the live band, for drawing beneath it. Asking for what is already so does nothing.
void rb_draw(bool on);

/// A band that ends with its scope, also when a module is left by an exception.
/// Within the scope it may be replaced by rb_end and rb_begin.
class RubberBandScope {
public:
    explicit RubberBandScope(BandCallback draw = {}, ColourIndex colour = 0, MoveCallback move = {});
    ~RubberBandScope();
    RubberBandScope(const RubberBandScope&) = delete;
    RubberBandScope& operator=(const RubberBandScope&) = delete;

private:
    std::size_t outer_bands_;
};

} // namespace tessel
