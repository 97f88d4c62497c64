// Reads the routes file that the external router writes.
#pragma once

#include "database/design.h"
#include "routing/specctra/report.h"

namespace tessel::cct {

struct RoutedBoard {
    ArtworkLayers layers;
    SizesTable sizes; // With any track width that the router used and the job lacked.
};

/// The design's artwork with the vias, and the copper of the layers that the file names, replaced. Nothing
/// when the file is cut short or doesn't name the program that it is meant for. `version` is this program's.
std::optional<RoutedBoard> rou_read(std::string_view text, const Design& design, std::string_view version,
                                    CctReport& report);

} // namespace tessel::cct
