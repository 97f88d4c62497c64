// The file form of item lists.
#pragma once

#include "database/files/block_writer.h"
#include "database/files/byte_cursor.h"
#include "database/item.h"

#include <span>

namespace tessel {

/// The height of a text placement is stored in 15 bits.
constexpr int max_placement_height = 0x7FFF;

enum class StoredFlags {
    apply,  // Items keep their flags and net codes.
    ignore, // Items come back as if entered by hand.
};

void item_list_write(BlockWriter& out, std::span<const Item> list);
ItemList item_list_read(ByteCursor& in, StoredFlags flags);

/// Whether a job with this item can be saved, for imports that work items out from a file's numbers.
bool item_fits_file(const Item& item);

void write_text_placements(BlockWriter& out, const TextPlacements& placements);
TextPlacements read_text_placements(ByteCursor& in);

/// A point as two 32-bit or two 16-bit integers.
void write_point(BlockWriter& out, Point point);
void write_short_point(BlockWriter& out, Point point);
Point read_point(ByteCursor& in);
Point read_short_point(ByteCursor& in);

/// The origin of a view or of a printed page. No file fails for its sake: it is brought into range.
void write_view_point(BlockWriter& out, Point point);
Point read_view_point(ByteCursor& in);

} // namespace tessel
