// The file forms of the five settings records at the end of the job parameters.
#pragma once

#include "database/files/block_writer.h"
#include "database/files/byte_cursor.h"
#include "database/print_settings.h"
#include "database/router_settings.h"

namespace tessel {

void par_art_print_write(BlockWriter& out, const ArtworkPrintSettings& settings);
ArtworkPrintSettings par_art_print_read(ByteCursor& in);

void par_cir_print_write(BlockWriter& out, const CircuitPrintSettings& settings);
CircuitPrintSettings par_cir_print_read(ByteCursor& in);

void par_ar_write(BlockWriter& out, const AutorouterSettings& settings);
AutorouterSettings par_ar_read(ByteCursor& in);

void par_fill_write(BlockWriter& out, const CopperFillSettings& settings);
CopperFillSettings par_fill_read(ByteCursor& in);

void par_rp_write(BlockWriter& out, const RouterParameters& settings);
RouterParameters par_rp_read(ByteCursor& in);

} // namespace tessel
