// A design: the twelve data sets that a design file holds, as one ordinary value.
#pragma once

#include "database/circuit.h"
#include "database/devices.h"
#include "database/error_flags.h"
#include "database/parameters.h"
#include "database/parts.h"
#include "database/routes.h"

#include <optional>

namespace tessel {

/// The numbers are also the block types of the files.
enum class DataSet {
    parameters = 1,
    parts,
    nets,
    names,
    outlines,
    profile,
    artwork,
    routes,
    flags,
    devices,
    circuit,
    router_interface,
};
constexpr int data_set_count = 12;

struct Design {
    JobParameters parameters{};
    PartList parts{};
    NetList nets{};
    NetNames names{};
    OutlineLibrary outlines{};
    ItemList profile{};
    ArtworkLayers layers{};
    RouteList routes{};
    ErrorFlags flags{};
    DeviceLibrary devices{};
    std::optional<Circuit> circuit{};
    CctSettings cct{};

    bool operator==(const Design&) const = default;
};

} // namespace tessel
