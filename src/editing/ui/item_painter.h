// The picture of each kind of item. Editors draw through item_drawing.h.
#pragma once

#include "database/plane_sizes.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/projection.h"

#include <optional>

namespace tessel {

/// Draws in the current colour, and leaves the pen thin when it ends.
class ItemPainter {
public:
    ItemPainter(const JobParameters& parameters, ItemStyle style);
    ~ItemPainter();
    ItemPainter(const ItemPainter&) = delete;
    ItemPainter& operator=(const ItemPainter&) = delete;

    void view_render_item(const Item& item);
    /// Discs or rings of the drill's size on a copper pad.
    void draw_holes(const Item& item);

private:
    template <typename DrawAt>
    void for_each_pad(const Item& item, int64_t reach, DrawAt draw_at);

    void draw_round_fingers(const Item& item, int length, int width, bool upright);
    void draw_boxes(const Item& item, int width, int height);
    void draw_rounds(const Item& item, int diameter);
    void draw_reliefs(const Item& item, const PlaneSize& size);
    void draw_segments(const Item& item, int stride);
    void draw_text(const Item& item, Point at, int height, int orientation);

    /// These take the drawing layer's units.
    void view_draw_finger(Point centre, int straight, int width, bool upright) const;
    void view_draw_box(Point centre, int width, int height) const;
    void round(Point centre, int radius) const;

    /// Sets the pen for an item's lines, and gives its width in thou.
    int use_line_pen(const Item& item) const;
    const PlaneSize& plane_size(const Item& item);

    const JobParameters& parameters_;
    ItemStyle style_;
    Projection view_;
    std::optional<PlaneSizes> plane_sizes_;
};

} // namespace tessel
