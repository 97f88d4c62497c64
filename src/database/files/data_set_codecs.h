// The file form of each data set: the body of its block. A reader that meets bad data fails its
// cursor, and what it returns then means nothing.
#pragma once

#include "database/design.h"
#include "database/files/block_writer.h"
#include "database/files/byte_cursor.h"

namespace tessel {

void par_write_block(BlockWriter& out, const JobParameters& parameters);
JobParameters par_read_block(ByteCursor& in);

void job_write_parts(BlockWriter& out, const PartList& parts);
PartList job_read_parts(ByteCursor& in);

void job_write_nets(BlockWriter& out, const NetList& nets);
NetList job_read_nets(ByteCursor& in);

void job_write_names(BlockWriter& out, const NetNames& names);
NetNames job_read_names(ByteCursor& in);

void lib_ol_write_block(BlockWriter& out, const OutlineLibrary& library);
OutlineLibrary lib_ol_read_block(ByteCursor& in);

void job_write_profile(BlockWriter& out, const ItemList& profile);
ItemList job_read_profile(ByteCursor& in);

struct NumberedLayer {
    int layer = 0;
    ItemList list;
};
void job_write_artwork_layer(BlockWriter& out, int layer, const ItemList& list);
NumberedLayer job_read_artwork_layer(ByteCursor& in);

void job_write_routes(BlockWriter& out, const RouteList& routes);
RouteList job_read_routes(ByteCursor& in);

void job_write_flags(BlockWriter& out, const ErrorFlags& flags);
ErrorFlags job_read_flags(ByteCursor& in);

/// A count and the devices; circuit macro files hold their devices in this form too.
void lib_dev_write_block(BlockWriter& out, const DeviceLibrary& library);
DeviceLibrary lib_dev_read_block(ByteCursor& in);

void job_write_circuit(BlockWriter& out, const std::optional<Circuit>& circuit);
std::optional<Circuit> job_read_circuit(ByteCursor& in);

constexpr std::size_t cct_settings_size = 104;
void job_write_cct(BlockWriter& out, const CctSettings& settings);
/// Empty settings, and no failure, unless exactly `cct_settings_size` bytes remain.
CctSettings job_read_cct(ByteCursor& in);

} // namespace tessel
