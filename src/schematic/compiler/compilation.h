// What the stages of the circuit compiler read, and the lists that they build.
#pragma once

#include "database/parameters.h"
#include "database/parts.h"
#include "platform/progress.h"
#include "schematic/common/circuit_devices.h"

namespace tessel::circomp {

struct Compilation {
    const Circuit& circuit; // Bound to the library.
    const DeviceLibrary& library;
    JobParameters& parameters; // Gains the prefixes and the power names that the devices use.
    Progress& progress;

    PartList parts{};
    NetList nets{};
    NetNames names{};

    const DeviceRecord& device_of(const CircuitSymbol& symbol) const
    {
        return cir_symbol_device(circuit, library, symbol);
    }

    /// The reference of a numbered symbol's part. Its prefix index is 0 when the device can't be given one.
    PartRef part_of(const CircuitSymbol& symbol);

    /// The first symbol of each part, in circuit order.
    std::vector<const CircuitSymbol*> first_gates() const;

    /// Adds a net name and returns its index.
    int add_name(std::string name);
};

} // namespace tessel::circomp
