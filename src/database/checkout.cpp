/*
 * Copies data sets between the job and the numbered blocks. A check-out overwrites the block with
 * the job's data. A check-in ends in check_in or, for a circuit, in job_checkin_circuit, which
 * mark the data set changed if it differs and then store it. The overloads that take a block fetch
 * its contents and pass them to the one that takes a value.
 */
#include "database/checkout.h"

#include "database/job.h"

#include <algorithm>

namespace tessel {

namespace {

/// Equal lists are taken too, for the working fields that comparisons leave out.
template <class List>
void check_in(List& stored, const List& edited, DataSet data_set)
{
    // Compared before the assignment, which would make the two equal. For the same reason a caller
    // must edit a copy: a list changed directly in job() and then passed here shows no difference
    // and is not marked.
    if (stored != edited)
        job_mark_changed(data_set);
    stored = edited;
}

/// Calls `visit(part, block)` for each part of the circuit that has a block.
template <class Visit>
void for_each_circuit_block(Circuit& circuit, const CircuitBlocks& blocks, Visit visit)
{
    // The record type is deduced from the part and so selects the matching list of the block.
    // no_block is -1, so a part that was left out is skipped.
    const auto pair = [&]<class Record>(std::vector<Record>& part, int first_block, int page_index = 0) {
        if (first_block >= 0)
            visit(part, blk_records<Record>(first_block + page_index));
    };
    pair(circuit.devices, blocks.devices);
    pair(circuit.tray, blocks.tray);
    pair(circuit.symbols, blocks.symbols);
    pair(circuit.junctions, blocks.junctions);
    pair(circuit.signal_names, blocks.signal_names);
    // Each page has a block of its own: with first_wires at 50, the wires at page index 2 go with
    // block 52.
    for (int page_index = 0; page_index < circuit_page_count; ++page_index) {
        pair(circuit.wires[page_index], blocks.first_wires, page_index);
        pair(circuit.graphics[page_index], blocks.first_graphics, page_index);
    }
}

} // namespace

void job_checkout_parts(int block)
{
    blk_parts(block) = job().parts;
}

void job_checkin_parts(const PartList& parts)
{
    check_in(job().parts, parts, DataSet::parts);
}

void job_checkin_parts(int block)
{
    job_checkin_parts(blk_parts(block));
}

void job_checkout_nets(int block)
{
    blk_nets(block) = job().nets;
}

void job_checkin_nets(const NetList& nets)
{
    check_in(job().nets, nets, DataSet::nets);
}

void job_checkin_nets(int block)
{
    job_checkin_nets(blk_nets(block));
}

void job_checkout_names(int block)
{
    blk_names(block) = job().names;
}

void job_checkin_names(const NetNames& names)
{
    check_in(job().names, names, DataSet::names);
}

void job_checkin_names(int block)
{
    job_checkin_names(blk_names(block));
}

void job_checkout_outlines(int block)
{
    blk_outlines(block) = job().outlines;
}

void job_checkin_outlines(const OutlineLibrary& outlines)
{
    check_in(job().outlines, outlines, DataSet::outlines);
}

void job_checkin_outlines(int block)
{
    job_checkin_outlines(blk_outlines(block));
}

void job_checkout_profile(int block)
{
    items(block) = job().profile;
}

void job_checkin_profile(const ItemList& profile)
{
    check_in(job().profile, profile, DataSet::profile);
}

void job_checkin_profile(int block)
{
    job_checkin_profile(items(block));
}

void job_checkout_routes(int block)
{
    blk_routes(block) = job().routes;
}

void job_checkin_routes(const RouteList& routes)
{
    check_in(job().routes, routes, DataSet::routes);
}

void job_checkin_routes(int block)
{
    job_checkin_routes(blk_routes(block));
}

void job_checkout_devices(int block)
{
    blk_records<DeviceRecord>(block) = job().devices;
}

void job_checkin_devices(const DeviceLibrary& devices)
{
    check_in(job().devices, devices, DataSet::devices);
}

void job_checkin_devices(int block)
{
    job_checkin_devices(blk_records<DeviceRecord>(block));
}

void job_checkout_layer(int layer, int block)
{
    items(block) = job().layers.at(layer);
}

void job_checkin_layer(int layer, const ItemList& list)
{
    check_in(job().layers.at(layer), list, DataSet::artwork);
}

void job_checkin_layer(int layer, int block)
{
    job_checkin_layer(layer, items(block));
}

void job_checkout_layers(int first_block)
{
    std::ranges::copy(job().layers, layer_blocks(first_block).begin());
}

void job_checkin_layers(std::span<const ItemList, layer_count> layers)
{
    // Each layer is compared by itself, but a single one that differs marks the whole artwork data
    // set.
    for (int layer = 0; layer < layer_count; ++layer)
        job_checkin_layer(layer, layers[layer]);
}

void job_checkin_layers(int first_block)
{
    job_checkin_layers(layer_blocks(first_block));
}

std::optional<CircuitHeader> job_checkout_circuit(const CircuitBlocks& blocks)
{
    if (!job().circuit)
        return std::nullopt;
    // The same walk as in the check-in, copying the other way, from part to block.
    for_each_circuit_block(*job().circuit, blocks, [](const auto& part, auto& block) { block = part; });
    return job().circuit->header;
}

void job_checkin_circuit(const Circuit& circuit)
{
    std::optional<Circuit>& stored = job().circuit;
    // A job without a circuit gets an empty one first, so that circuit_differs has something to
    // compare the new circuit with.
    if (!stored)
        stored.emplace();
    if (circuit_differs(*stored, circuit))
        job_mark_changed(DataSet::circuit);
    *stored = circuit;
}

void job_checkin_circuit(const std::optional<CircuitHeader>& header, const CircuitBlocks& blocks)
{
    // Begins with the stored circuit, so that parts without a block, and the header when none is
    // given, keep their present contents. The comparison in the other overload then sees a
    // complete circuit.
    Circuit circuit = job().circuit.value_or(Circuit{});
    if (header)
        circuit.header = *header;
    for_each_circuit_block(circuit, blocks, [](auto& part, const auto& block) { part = block; });
    job_checkin_circuit(circuit);
}

} // namespace tessel
