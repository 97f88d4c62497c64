/*
 * Moves a placed part, with a quarter turn if asked, by carrying along what coincides with its
 * pads. Construction matches copper points and connection ends to the pads at the old position and
 * keeps them as offsets that are already turned. Placing then only adds the new position to these
 * offsets, once the destination has proved free. The part's record is written last, since the silk
 * step still needs the old placement.
 */
#include "layout/artwork/part_move.h"

#include "database/job.h"
#include "geometry/orientation.h"
#include "layout/artwork/part_silk.h"
#include "layout/silk/silk_screen.h"

#include <algorithm>
#include <set>

namespace tessel {
namespace {

constexpr int part_pick_tolerance = 500;

/// Where the pads are that reach a layer.
std::set<Point> pad_positions_on(int layer, const std::vector<PlacedPad>& pads)
{
    std::set<Point> positions;
    for (const PlacedPad& pad : pads) {
        // A drilled pad reaches each copper layer, while a surface pad counts on its own alone, so
        // a track that crosses under it on another layer stays put.
        if (pad.layer == drilled_layer || pad.layer == layer)
            positions.insert(pad.position);
    }
    return positions;
}

/// The points of all copper that lie exactly on one of the pads, layer by layer and item by item.
std::vector<PickHit> copper_on_pads(const ArtBoard& board, const std::vector<PlacedPad>& pads)
{
    std::vector<PickHit> hits;
    for (int layer = 0; layer < layer_count; ++layer) {
        if (art_is_silk_layer(layer))
            continue;
        const std::set<Point> positions = pad_positions_on(layer, pads);
        const ItemList& list = board.layer(layer);
        for (int index = 0; index < std::ssize(list); ++index) {
            // Circles and texts are passed over, so they neither follow the part nor stand in its
            // way.
            if (list[index].kind == ItemKind::circle || list[index].kind == ItemKind::text)
                continue;
            for (int point = 0; point < list[index].point_count(); ++point) {
                if (positions.contains(list[index].points[point]))
                    hits.push_back({art_layer_block(layer), index, point});
            }
        }
    }
    return hits;
}

// Goes by exact position only; the pad's layer plays no part.
bool ends_on_pad(const RouteEnd& end, const std::vector<PlacedPad>& pads)
{
    return std::ranges::find(pads, end.position, &PlacedPad::position) != pads.end();
}

} // namespace

PartRecord* art_pick_part(const ArtBoard& board, Point at)
{
    return pick_part(board.parts(), at, part_pick_tolerance,
                     [&](const PartRecord& part) { return part.has_position() && board.outline_of(part); });
}

const PartRecord* art_find_part(const ArtBoard& board, std::string_view reference)
{
    const auto found = std::ranges::find_if(board.parts(), [&](const PartRecord& part) {
        return job_part_ref_text(job_parameters().prefixes, part.ref) == reference;
    });
    return found == board.parts().end() ? nullptr : &*found;
}

PartMove::PartMove(ArtBoard& board, PartRecord& part, PartTurn turn)
    : board_(board), part_(part), outline_(*board.outline_of(part)),
      quarter_turns_(turn == PartTurn::quarter ? 1 : 0)
{
    // The offsets depend on the number of turns, which therefore has to be set by now.
    art_collect_attachments();
}

ItemList PartMove::shape() const
{
    const PartRecord at_origin = placed_at({});
    ItemList shape = silk_outline_items(at_origin, outline_);
    for (const PlacedPad& pad : art_load_part_pads(at_origin))
        shape.push_back(make_pad(pad.style.kind, pad.style.size_index, pad.position));
    return shape;
}

bool PartMove::place_at(Point position)
{
    // This has to come before the edits, as it sees the part's own copper too. With two pads of
    // one layer at x = 0 and x = 100, a shift of 100 is refused, because the first would land on
    // the old vertex of the second.
    if (art_part_conflicts(position))
        return false;
    const PartRecord moved = placed_at(position);
    art_move_pad_items(position);
    art_move_attached_routes(position);
    art_move_silk_for_part(board_, outline_, part_, moved);
    part_ = moved;
    return true;
}

PartRecord PartMove::placed_at(Point position) const
{
    PartRecord moved = part_;
    moved.position = position;
    moved.rotation = orientation_turned(part_.rotation, quarter_turns_);
    return moved;
}

std::vector<PlacedPad> PartMove::art_load_part_pads(const PartRecord& part) const
{
    std::vector<PlacedPad> pads;
    for (const OutlinePad& pad : outline_.pads) {
        if (pad.used())
            pads.push_back(place_pad(part, pad));
    }
    return pads;
}

// Turns the point about the part's old position and leaves it relative to that. Without a turn, a
// point at (1100, 1000) on a part at (1000, 1000) gives (100, 0), and placing the part at (2000,
// 500) sends it to (2100, 500).
Point PartMove::offset_after_move(Point on_part) const
{
    return geo_orient_point(on_part - part_.position, {}, quarter_turns_);
}

void PartMove::art_collect_attachments()
{
    const std::vector<PlacedPad> pads = art_load_part_pads(part_);
    for (const PickHit& hit : copper_on_pads(board_, pads))
        points_.push_back({hit, offset_after_move(picked_point(hit))});

    // A connection between two pads of the part gets both offsets; one with a single end there
    // gets one, and stretches as the part moves.
    const auto offset_of = [&](const RouteEnd& end) {
        return ends_on_pad(end, pads) ? std::optional{offset_after_move(end.position)} : std::nullopt;
    };
    const RouteList& routes = board_.routes();
    for (int index = 0; index < std::ssize(routes); ++index) {
        const AttachedRoute route{index, offset_of(routes[index].a), offset_of(routes[index].b)};
        if (route.offset_a || route.offset_b)
            routes_.push_back(route);
    }
}

bool PartMove::art_part_conflicts(Point position) const
{
    const std::vector<PlacedPad> pads = art_load_part_pads(placed_at(position));
    const auto ends_there = [&](const RouteEntry& route) {
        return ends_on_pad(route.a, pads) || ends_on_pad(route.b, pads);
    };
    return !copper_on_pads(board_, pads).empty() || std::ranges::any_of(board_.routes(), ends_there);
}

void PartMove::art_move_pad_items(Point position)
{
    // One item may hold several of the part's pads, and must still turn only once.
    std::set<const Item*> turned;
    for (const AttachedPoint& attached : points_) {
        board_.edit(attached.hit, [&](Item& item) {
            item.points[attached.hit.point] = position + attached.offset;
            // The address stands for the item, which relies on these edits leaving the items where
            // they are in memory.
            if (quarter_turns_ != 0 && turned.insert(&item).second)
                item.kind = quarter_turned(item.kind);
        });
    }
}

// Each end has a pad of its own, so a connection with both ends on the part has both turned.
void PartMove::art_move_attached_routes(Point position)
{
    const auto move = [&](RouteEnd& end, std::optional<Point> offset) {
        if (!offset)
            return;
        end.position = position + *offset;
        if (quarter_turns_ != 0)
            end.pad.kind = quarter_turned(end.pad.kind);
    };
    for (const AttachedRoute& attached : routes_) {
        board_.edit_route(attached.index, [&](RouteEntry& route) {
            move(route.a, attached.offset_a);
            move(route.b, attached.offset_b);
        });
    }
}

} // namespace tessel
