// Moving or turning a part whose copper is laid: its pads, track ends, connections and silk screen follow.
#pragma once

#include "database/pins.h"
#include "layout/artwork/art_board.h"

namespace tessel {

/// The nearest part within half an inch that has a position and an outline; else null.
PartRecord* art_pick_part(const ArtBoard& board, Point at);

/// The part whose reference reads exactly so; else null.
const PartRecord* art_find_part(const ArtBoard& board, std::string_view reference);

enum class PartTurn { none, quarter };

/// Gathers what hangs on a part. It holds until the board is next edited, `place_at` included.
class PartMove {
public:
    /// A point of an item that lies on one of the part's pads.
    struct AttachedPoint {
        PickHit hit{};
        Point offset{}; ///< From the part's new position to where the point goes.
    };

    /// A route list entry with an end on the part. An end that stays has no offset.
    struct AttachedRoute {
        int index = 0;
        std::optional<Point> offset_a{};
        std::optional<Point> offset_b{};
    };

    /// The part must be one that `art_pick_part` can give.
    PartMove(ArtBoard& board, PartRecord& part, PartTurn turn);

    /// The part's graphics and pads as they will lie, about (0, 0).
    ItemList shape() const;
    const std::vector<AttachedPoint>& points() const { return points_; }
    const std::vector<AttachedRoute>& routes() const { return routes_; }

    /// False, and nothing changed, when a pad would land on a vertex of its layers or the end of a
    /// connection, be that the part's own.
    bool place_at(Point position);

private:
    PartRecord placed_at(Point position) const;
    std::vector<PlacedPad> art_load_part_pads(const PartRecord& part) const;
    Point offset_after_move(Point on_part) const;
    void art_collect_attachments();
    bool art_part_conflicts(Point position) const;
    void art_move_pad_items(Point position);
    void art_move_attached_routes(Point position);

    ArtBoard& board_;
    PartRecord& part_;
    const OutlineRecord& outline_;
    int quarter_turns_;
    std::vector<AttachedPoint> points_;
    std::vector<AttachedRoute> routes_;
};

} // namespace tessel
