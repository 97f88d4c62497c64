// The sections of the design file that the external router is given.
#pragma once

#include "database/design.h"
#include "routing/specctra/list_writer.h"
#include "routing/specctra/report.h"

namespace tessel::cct {

/// The layers as they lie in the board, from the top.
inline constexpr std::array layer_stack{1, 15, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 2};

/// Whether the router may lay copper on it.
bool is_routing_layer(const Design& design, int layer);

/// Writes a track, an arc track or a circle as a "path" or a "polygon" of straight pieces.
void write_shape(ListWriter& out, std::string_view keyword, std::string_view layer, int width,
                 const Item& item);

void write_structure(ListWriter& out, const Design& design);
/// Gives the parts that it placed or warned of, by their index.
std::vector<bool> write_placement(ListWriter& out, const Design& design, CctReport& report);
void write_library(ListWriter& out, const Design& design, CctReport& report);
void write_network(ListWriter& out, const Design& design, const std::vector<bool>& visited_parts,
                   CctReport& report);
void write_wiring(ListWriter& out, const Design& design, CctReport& report);

/// The whole file.
std::string design_file_text(const Design& design, std::string_view job_name, std::string_view version,
                             CctReport& report);

} // namespace tessel::cct
