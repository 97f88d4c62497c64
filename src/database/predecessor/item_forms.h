// The predecessor's forms of an item list. Each reader takes its cursor to the end.
#pragma once

#include "database/files/byte_cursor.h"
#include "database/predecessor/readers.h"

#include <map>

namespace tessel::predecessor {

/// A vertex among the tracks of a list; items of other kinds are not counted.
struct TrackVertex {
    int track = 0;
    int vertex = 0;
};
/// By the byte position at which each was stored, which is how signal names refer to them.
using TrackVertices = std::map<std::size_t, TrackVertex>;

/// Artwork, profiles, outlines and wires. Part labels are skipped.
ItemList item_list_read_dos(ByteCursor& in, Generation generation, TrackVertices* vertices = nullptr);

/// The graphics of a circuit page, where the older generation has only tracks and texts.
ItemList read_page_graphics(ByteCursor& in, Generation generation);

/// A device's graphics and, in the newer generation, the placements of its ident and value.
void read_symbol_graphics(ByteCursor& in, Generation generation, DeviceRecord& device);

} // namespace tessel::predecessor
