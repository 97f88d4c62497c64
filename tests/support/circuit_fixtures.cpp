/*
 * Makes two sample devices and a schematic that has them in its library. boxed_device() draws the
 * common symbol, a box around the origin with a line to each terminal, and the resistor and gate
 * then add their own package data.
 */
#include "support/circuit_fixtures.h"

#include "geometry/orientation.h"

namespace tessel {

namespace {

constexpr int text_height = 60;

// Element n is the offset in orientation n, so the result can be indexed by the same turn as a
// device's placements.
std::array<Point, 4> in_each_turn(Point offset)
{
    std::array<Point, 4> offsets;
    for (int turn = 0; turn < 4; ++turn)
        offsets[turn] = geo_orient_offset({}, offset, turn);
    return offsets;
}

DeviceRecord boxed_device(std::string name, std::string prefix, Point corner,
                          const std::vector<Point>& terminals)
{
    DeviceRecord device{.name = std::move(name), .prefix = std::move(prefix)};
    device.ident_height = device.value_height = device.pin_text_height = text_height;
    device.text_flags = DeviceRecord::ident_placed | DeviceRecord::value_placed;
    for (int turn = 0; turn < 4; ++turn) {
        device.ident_placements[turn].position = in_each_turn({50, corner.y + 100})[turn];
        device.value_placements[turn].position = in_each_turn({0, -corner.y - 100})[turn];
    }
    // Corner is half the box's size: {100, 40} gives a closed outline from (-100, -40) to (100,
    // 40).
    device.graphics = {
        marked_new(make_track(0, {corner, {corner.x, -corner.y}, -corner, {-corner.x, corner.y}, corner}))};
    for (const Point at : terminals) {
        device.terminals.push_back({.offset = at, .number_offsets = in_each_turn({0, 50})});
        // Joins the terminal to the nearer side of the box at the same height: (-200, 0) with
        // corner x 100 gives a line to (-100, 0). A terminal at x 0 counts as right.
        device.graphics.push_back(marked_new(make_track(0, {at, {at.x < 0 ? -corner.x : corner.x, at.y}})));
    }
    return device;
}

} // namespace

DeviceRecord sample_resistor()
{
    DeviceRecord device = boxed_device("RES", "R", {100, 40}, {{-200, 0}, {200, 0}});
    device.outline = "AXIAL";
    device.default_value = "10K";
    device.symbol_count = 1;
    device.package_pins = 2;
    device.pin_table = {1, 2};
    return device;
}

DeviceRecord sample_gate()
{
    DeviceRecord device = boxed_device("NAND", "IC", {150, 200}, {{-300, 100}, {-300, -100}, {300, 0}});
    device.outline = "DIL8";
    device.default_value = "NAND";
    device.symbol_count = 2;
    device.package_pins = 8;
    // Two symbols of three terminals need six entries, so package pins 7 and 8 have none.
    device.pin_table = {1, 2, 3, 4, 5, 6};
    return device;
}

circuit_editor::Schematic sample_schematic()
{
    return {.circuit{.header = new_circuit_header()}, .library{sample_resistor(), sample_gate()}};
}

std::vector<std::vector<Point>> points_of(const ItemList& list)
{
    std::vector<std::vector<Point>> points;
    for (const Item& item : list)
        points.push_back(item.points);
    return points;
}

} // namespace tessel
