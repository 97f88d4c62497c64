// The shapes that follow the pointer. Give one to `view_wait_input` for one wait, or to a `ScopedBand` for
// many. Their anchors are world points, so they stay right when the view is zoomed or panned under them.
#pragma once

#include "editing/picking.h"
#include "editing/ui/input.h"

#include <vector>

namespace tessel {

BandCallback rb_line(Point anchor);
/// From `from` through the pointer to `to`, each half with this bulge.
BandCallback rb_two_lines(Point from, Point to, int bulge = 0);
/// An arc between two points, bent by the pointer.
BandCallback rb_arc(Point from, Point to);
/// Through the pointer.
BandCallback rb_circle_about(Point centre);
/// About the pointer.
BandCallback rb_circle_of(int radius);
/// With one corner at the pointer and the other `size` away from it.
BandCallback rb_box(Point size);
/// The segments that join these vertices, all at the pointer, to their neighbours.
BandCallback rb_vertex_drag(std::vector<PickHit> vertices);

/// For a module's own bands: the segments from the neighbours of a track's vertex to a pixel.
void rb_draw_vertex_drag(const Item& item, int point, Point pixel);

/// A line of two upright legs. The leg along which the pointer last left the anchor comes first.
class Dogleg {
public:
    /// The band refers to this object. The order of the legs carries over from one band to the next.
    BandCallback band(Point anchor);
    /// The corner of the line from `anchor` to `end`, as last drawn.
    Point corner(Point anchor, Point end) const;

private:
    enum class Legs { straight, horizontal_first, vertical_first };

    void follow(Point offset);

    Legs legs_ = Legs::straight;
    Point last_offset_{};
};

/// The band of all waits from now on; an empty one for none.
void rb_set_shape(BandCallback band);

/// Sets the band until the scope ends.
class ScopedBand {
public:
    explicit ScopedBand(BandCallback band = {});
    ~ScopedBand();
    ScopedBand(const ScopedBand&) = delete;
    ScopedBand& operator=(const ScopedBand&) = delete;

private:
    BandCallback before_;
};

/// Waits for the opposite corner of a rectangle, which follows the pointer meanwhile.
ViewInput rb_drag_rect(Point corner);

} // namespace tessel
