#include "editing/ui/projection.h"

#include "editing/ui/view.h"
#include "geometry/arc.h"
#include "geometry/vector.h"
#include "graphics/drawing.h"
#include "graphics/screen.h"

namespace tessel {

Projection::Projection()
    : printing_(graf_is_printing()), view_(printing_ ? Viewport{{}, unit_zoom, {}} : view_viewport()),
      // Rounding to pixels may bring in what lies just outside.
      visible_(view_.visible().grown(view_.len_to_world(2)))
{
}

void Projection::line(Point from, Point to, int width) const
{
    if (!shows(Box::spanning(from, to), width / 2))
        return;
    graf_move(point(from));
    graf_draw(point(to));
}

void Projection::arc(Point centre, Point from, Point to, int radius, int width) const
{
    if (!shows(centre, int64_t{radius} + width / 2))
        return;
    // Ends that fall on one pixel would be taken for a whole circle, which is right only for a long arc.
    const bool long_arc = RealVector::between(from, to).cross(RealVector::between(from, centre)) > 0;
    if (point(from) == point(to) && !long_arc && from != to)
        return line(from, to, width);
    graf_arc(point(centre), point(from), point(to), length(radius));
}

void Projection::circle(Point centre, int radius, int width) const
{
    if (!shows(centre, int64_t{radius} + width / 2))
        return;
    graf_move(point(centre));
    graf_circle(length(radius));
}

void Projection::segment(Point from, Point to, int bulge, int width) const
{
    if (bulge == 0)
        return line(from, to, width);
    const auto circle = geo_arc_centre(from, to, bulge);
    if (circle && circle->radius > 0)
        arc(circle->centre, from, to, circle->radius, width);
    else if (circle)
        arc(circle->centre, to, from, -circle->radius, width);
}

} // namespace tessel
