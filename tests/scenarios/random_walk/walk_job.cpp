/*
 * Builds the job that a random walk works on, writes it out beside other files to open and import,
 * and compares a saved design with the one in memory. starting_design() joins a board, two
 * devices, a circuit and a generated silk screen, and write_sample_files() encodes that same
 * design. expect_file_holds() reads a file back and passes both sides through as_stored(), which
 * evens out the differences that storing makes.
 */
#include "scenarios/random_walk/walk_job.h"

#include "database/files/design_file.h"
#include "layout/silk/silk_screen.h"
#include "outputs/dxf/dxf_writer.h"
#include "outputs/futurenet/sample_pin_list.h"
#include "support/gate_board.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessel::walk {
namespace {

constexpr int ground_layer = 3;
constexpr int silk_layer = 4;

Design board()
{
    BoardBuilder board;
    // R2 comes after pads() and connections() and has no position, which makes it the unplaced
    // part.
    board.profile({1000, 1000}, {3400, 2600})
        .keepout({3000, 1100}, {3300, 1300})
        .part("IC1", "DIL8", {1400, 1400})
        .part("IC2", "DIL8", {2400, 1400}, 1)
        .part("R1", "AXIAL", {1400, 2200})
        .part("C1", "SMD2", {2400, 2200})
        .net("A", {"R1.1", "IC1.1"})
        .net("B", {"R1.2", "IC1.3", "IC2.5"})
        .net("", {"C1.1", "IC2.3"})
        .power_net("VCC", {"IC1.8", "IC2.8", "C1.2"})
        .power_net("GND", {"IC1.7", "IC2.7"}, ground_layer)
        .pads()
        .connections()
        .part("R2", "AXIAL");
    // Net A runs from R1 on the top layer through the via at (1200, 1800) to IC1 on the bottom
    // layer, so both tracks must end at the via's point. On the ground layer IC1.7 belongs to GND
    // and gets a heat relief, while IC1.1 belongs to net A and gets an antipad.
    board.track(top_layer, {{1400, 2200}, {1200, 2200}, {1200, 1800}}, 1)
        .via({1200, 1800}, 1)
        .track(bottom_layer, {{1200, 1800}, {1200, 1400}, {1400, 1400}}, 1)
        .item(top_layer, make_arc_track(1, {{2800, 1800}, {3000, 2000}, {3200, 2000}}, {4000, 0, 0}))
        .item(top_layer, make_circle(1, {3100, 2300}, 100))
        .item(bottom_layer, make_text(1, {1900, 1100}, 100, 0, "REV A"))
        .item(bottom_layer,
              make_fill(1, {{{1900, 2400}, {2200, 2400}}, {{1900, 2450}, {2200, 2450}}}).front())
        .item(ground_layer, make_pad(ItemKind::heat_relief, 1, board.pin_position("IC1.7"), 5))
        .item(ground_layer, make_pad(ItemKind::antipad, 1, board.pin_position("IC1.1")));
    return board.design();
}

Circuit circuit()
{
    Circuit circuit{.header = new_circuit_header(),
                    .devices = {{"RES"}, {"NAND"}},
                    .tray = {{"RES", tray_source_job_library}, {"NAND", tray_source_job_library}}};
    circuit.symbols = {
        {.position{2000, 5100}, .device = 0, .value = "10K", .part_number = 1, .pins{1, 2}},
        {.position{4000, 5000}, .device = 1, .value = "NAND", .part_number = 1, .pins{1, 2, 3}},
        {.position{6000, 4900}, .device = 1, .value = "NAND", .gate = 1, .part_number = 1, .pins{4, 5, 6}},
        {.position{6000, 3000}, .device = 1, .value = "NAND", .part_number = 2, .pins{1, 2, 3}}};
    // Signal names point at wires by their place in this list, so B is on wire 3, at its corner
    // (5000, 3100), and a wire put in earlier would shift it. Wires 1, 2 and 3 meet at (5000,
    // 5000), where the junction is.
    circuit.page_wires(1) = {make_track(wire_size_index, {{2200, 5100}, {3700, 5100}}),
                             make_track(wire_size_index, {{4300, 5000}, {5000, 5000}}),
                             make_track(wire_size_index, {{5000, 5000}, {5700, 5000}}),
                             make_track(wire_size_index, {{5000, 5000}, {5000, 3100}, {5700, 3100}}),
                             make_track(bus_size_index, {{8000, 2000}, {8000, 6000}})};
    circuit.junctions = {{{5000, 5000}}};
    circuit.signal_names = {{.name = "A", .wire = 0}, {.name = "B", .wire = 3, .vertex = 1}};
    circuit.page_graphics(1) = {make_track(0, {{1000, 1000}, {3000, 1000}, {3000, 2000}}),
                                make_circle(0, {2000, 3000}, 300),
                                make_text(0, {1200, 1300}, 100, 0, "TITLE")};
    std::ranges::for_each(circuit.page_graphics(1), item_mark_new);
    return circuit;
}

/// A file holds a circle by its radius, and a circuit page by page.
Design as_stored(Design design)
{
    // Any point on the rim gives the same circle, so both sides get the one level with the centre:
    // centre (1500, 2000) with rim point (1800, 2400) gets (2000, 2000).
    const auto level_circles = [](ItemList& list) {
        for (Item& item : list) {
            if (item.kind == ItemKind::circle)
                item.points[0] = item.centre() + Point{item.radius(), 0};
        }
    };
    // Drawings other than the artwork come back from the file as if entered by hand.
    const auto as_drawn = [&](ItemList& list) {
        level_circles(list);
        std::ranges::for_each(list, item_mark_new);
    };
    as_drawn(design.profile);
    // Layers are only levelled, not marked as new, so a mark lost from the artwork still shows up
    // as a difference.
    std::ranges::for_each(design.layers, level_circles);
    std::ranges::for_each(design.outlines, as_drawn, &OutlineRecord::graphics);
    std::ranges::for_each(design.devices, as_drawn, &DeviceRecord::graphics);
    // A design without a circuit then equals one whose file gives back an empty circuit.
    Circuit& circuit = design.circuit ? *design.circuit : design.circuit.emplace();
    std::ranges::for_each(circuit.graphics, as_drawn);
    // The file always gives the drilled layer and the two outer layers their own plane codes.
    design.parameters.planes[drilled_layer] = plane_drilled_pads;
    design.parameters.planes[top_layer] = design.parameters.planes[bottom_layer] = plane_signal_copper;
    // Stable, since the order within a page is still compared.
    std::ranges::stable_sort(circuit.symbols, {}, &CircuitSymbol::page);
    std::ranges::stable_sort(circuit.junctions, {}, &CircuitJunction::page);
    std::ranges::stable_sort(circuit.signal_names, {}, &CircuitSignalName::page);
    return design;
}

} // namespace

Design starting_design()
{
    Design design = board();
    design.devices = {sample_resistor(), gate_board().devices.front()};
    // These are IC1 and IC2, the first two parts that board() adds, so the order there matters
    // here.
    design.parts[0].type = design.parts[1].type = design.devices.back().name;
    design.circuit = circuit();
    for (const SilkContent content : {SilkContent::outlines, SilkContent::labels})
        mg_generate(design, {.content = content, .layer = silk_layer, .label_height = 60}, {});
    return design;
}

std::string write_sample_files(const ScratchFolder& home)
{
    const Design design = starting_design();
    home.write("files/board.t2", encode_design(design));
    home.write("files/board.dxf", dxf_layer_text(design, top_layer, {}));
    home.write("files/board.gbr", "G54D10*X1500Y1500D02*X1800D01*Y1900*G54D11*X1800Y1900D03*M02*");
    home.write("files/board.pin", futurenet::sample_pin_list);
    return home.path("files");
}

void expect_file_holds(const std::string& path, const Design& design)
{
    const DesignReading reading = read_design_file(path);
    // Ends this function only; the walk itself stops when walk() next looks for a failure.
    ASSERT_TRUE(reading.status) << reading.status.reason();
    const Design loaded = as_stored(reading.design);
    const Design saved = as_stored(design);
    // Compared part by part so that a failure names the part that differs. A member added to
    // Design needs a line of its own here.
    EXPECT_TRUE(loaded.parameters == saved.parameters);
    EXPECT_TRUE(loaded.parts == saved.parts);
    EXPECT_TRUE(loaded.nets == saved.nets);
    EXPECT_TRUE(loaded.names == saved.names);
    EXPECT_TRUE(loaded.outlines == saved.outlines);
    EXPECT_TRUE(loaded.profile == saved.profile);
    EXPECT_TRUE(loaded.layers == saved.layers);
    EXPECT_TRUE(loaded.routes == saved.routes);
    EXPECT_TRUE(loaded.flags == saved.flags);
    EXPECT_TRUE(loaded.devices == saved.devices);
    EXPECT_TRUE(loaded.circuit == saved.circuit);
    EXPECT_TRUE(loaded.cct == saved.cct);
}

} // namespace tessel::walk
