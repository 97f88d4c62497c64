/*
 * Keeps a list of copper shapes with their layer and net, and measures new items against it
 * exactly. add() must have been called for all copper that counts before admit() is asked.
 * Bounding boxes sort out the distant pieces before the costlier comparison.
 */
#include "routing/grid_router/obstacles.h"

#include "database/copper.h"
#include "geometry/clearance.h"

namespace tessel::grid_router {
namespace {

// Copper on the drilled layer goes through the board, so it meets copper on any other layer.
bool layers_meet(int first, int second)
{
    return first == second || first == drilled_layer || second == drilled_layer;
}

} // namespace

// The area is larger than the frame because new copper can stick out of it by its own size and
// must keep the clearance there too.
Obstacles::Obstacles(const SizesTable& sizes, const GridFrame& frame, int clearance, int widest_new_copper)
    : sizes_(sizes), pitch_(frame.pitch), clearance_(std::max(clearance, 1)),
      area_(frame.area().grown(clearance_ + widest_new_copper))
{
}

void Obstacles::add(int layer, const Item& item, const MarkerAt& marker_at)
{
    const auto keep = [&](const CopperPrimitive& copper, const std::array<Point, 2>& ends) {
        if (const Box extent = geo_primitive_box(copper); extent.overlaps(area_))
            pieces_.push_back({copper, extent, layer, item.net_code, marker_of(ends, marker_at), ends});
    };
    if (is_pad(item.kind) || item.kind == ItemKind::text) {
        // A pad or text has no two ends, so its centre stands for both.
        for (const CopperPrimitive& copper : item_copper(item, sizes_))
            keep(copper, {copper.centre, copper.centre});
    }
    for (const Section& section : sections_of(item, pitch_))
        keep(stroke(section.a, section.b, sizes_[item.size_index].track), owning_points(item, section));
}

// Copper with an unknown net still belongs if one of its ends lies exactly on an end of the
// connection, on a layer that meets it.
bool Obstacles::Piece::belongs_to(const RouteEntry& connection) const
{
    const auto meets = [&](const RouteEnd& end) {
        return layers_meet(layer, end.layer) && (ends[0] == end.position || ends[1] == end.position);
    };
    // Connections without a net code share one marker, whatever their nets.
    const bool same_net =
        connection.net_code != 0 && (net_code == connection.net_code || marker == connection.marker);
    return same_net || meets(connection.a) || meets(connection.b);
}

bool Obstacles::admit(const LayerItem& laid, const RouteEntry* connection) const
{
    for (const CopperPrimitive& copper : item_copper(laid.item, sizes_)) {
        const Box near = geo_primitive_box(copper).grown(clearance_);
        for (const Piece& piece : pieces_) {
            // Without a connection no piece is exempt, so the new item must keep clear of them
            // all.
            if (piece.extent.overlaps(near) && layers_meet(piece.layer, laid.layer) &&
                !(connection && piece.belongs_to(*connection)) &&
                geo_clearance(copper, piece.copper, clearance_))
                return false;
        }
    }
    return true;
}

} // namespace tessel::grid_router
