// A board on which gates and pins can be swapped.
#pragma once

#include "support/board_builder.h"
#include "support/circuit_fixtures.h"

namespace tessel {

/// IC1 at (2000, 2000) and IC2 at (3000, 2000) are `sample_gate`s with interchangeable inputs; R1 at
/// (2000, 3000) has no device. The nets are A: R1.1 IC1.1, B: R1.2 IC1.3 IC2.5 and VCC: IC1.8 IC2.8 IC2.4.
inline Design gate_board()
{
    Design design = BoardBuilder{}
                        .profile({1000, 1000}, {5000, 4000})
                        .part("IC1", "DIL8", {2000, 2000})
                        .part("IC2", "DIL8", {3000, 2000})
                        .part("R1", "AXIAL", {2000, 3000})
                        .net("A", {"R1.1", "IC1.1"})
                        .net("B", {"R1.2", "IC1.3", "IC2.5"})
                        .power_net("VCC", {"IC1.8", "IC2.8", "IC2.4"})
                        .design();
    DeviceRecord gate = sample_gate();
    gate.symbol_swapping = true;
    gate.terminals[0].type = gate.terminals[1].type = 1;
    gate.terminals[2].type = 0;
    design.devices = {gate};
    design.parts[0].type = design.parts[1].type = gate.name;
    design.parts[2].type = "10K";
    design.parameters.display = {};
    return design;
}

} // namespace tessel
