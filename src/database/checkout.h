// Check-out and check-in: a module edits copies of the job's data sets and hands them back. A
// check-in marks its data set changed only when it differs.
//
// A module that needs no block copies from `job()` and checks the value in.
#pragma once

#include "database/blocks.h"
#include "database/design.h"

namespace tessel {

void job_checkin_parts(const PartList& parts);
void job_checkin_nets(const NetList& nets);
void job_checkin_names(const NetNames& names);
void job_checkin_outlines(const OutlineLibrary& outlines);
void job_checkin_profile(const ItemList& profile);
void job_checkin_layer(int layer, const ItemList& list);
void job_checkin_layers(std::span<const ItemList, layer_count> layers);
void job_checkin_routes(const RouteList& routes);
void job_checkin_devices(const DeviceLibrary& devices);
void job_checkin_circuit(const Circuit& circuit);

void job_checkout_parts(int block);
void job_checkout_nets(int block);
void job_checkout_names(int block);
void job_checkout_outlines(int block);
void job_checkout_profile(int block);
void job_checkout_layer(int layer, int block);
void job_checkout_layers(int first_block);
void job_checkout_routes(int block);
void job_checkout_devices(int block); // Into `blk_records<DeviceRecord>(block)`.

void job_checkin_parts(int block);
void job_checkin_nets(int block);
void job_checkin_names(int block);
void job_checkin_outlines(int block);
void job_checkin_profile(int block);
void job_checkin_layer(int layer, int block);
void job_checkin_layers(int first_block);
void job_checkin_routes(int block);
void job_checkin_devices(int block);

/// The blocks for the parts of a circuit; `no_block` leaves a part out. Wires and graphics take
/// eight consecutive blocks each, page 1 first.
struct CircuitBlocks {
    int devices = no_block;
    int tray = no_block;
    int symbols = no_block;
    int first_wires = no_block;
    int junctions = no_block;
    int signal_names = no_block;
    int first_graphics = no_block;
};

/// The circuit's header, or nothing (and no block filled) when the job has no circuit.
std::optional<CircuitHeader> job_checkout_circuit(const CircuitBlocks& blocks);
/// Without a header the circuit keeps its own.
void job_checkin_circuit(const std::optional<CircuitHeader>& header, const CircuitBlocks& blocks);

} // namespace tessel
