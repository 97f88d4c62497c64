// The routes exchange file: the board's copper before routing, and the engine's after every checkpoint.
#pragma once

#include "database/files/block_writer.h"
#include "database/files/byte_cursor.h"
#include "routing/ripup/engine/host.h"

namespace tessel::ripup {

/// All layers here are artwork layers.
struct TrackRecord {
    int layer = 0;
    bool fixed = false;
    int32_t width = 0;
    int net_code = 0;
    std::vector<Point> points;

    /// Such a record only stands in for an item that the job keeps.
    bool is_permanent() const { return fixed && net_code == 0; }
};

struct ViaRecord {
    bool fixed = false;
    Point at;
    int net_code = 0;
};

struct PlaneMarkRecord {
    PlaneMark mark = PlaneMark::antipad;
    Point at;
    int layer = 0;
    int32_t drill_radius = 0;
    int net_code = 0;
};

struct RoutesFile {
    std::vector<ViaRecord> vias;
    std::vector<TrackRecord> tracks;
    /// The pairs of pins that are still to be joined.
    std::vector<TrackRecord> connections;
    std::vector<PlaneMarkRecord> marks;
};

void write_routes_file(BlockWriter& out, const RoutesFile& routes);
/// Fails the cursor when the end tag is missing.
RoutesFile read_routes_file(ByteCursor& in);

} // namespace tessel::ripup
