/*
 * Edits what lies in a rectangle of the current page. Moving changes positions in place and works
 * vertex by vertex, whereas copying and deleting take a wire or graphic only if it is wholly
 * inside. A copy is made by cutting the region out into a schematic of its own, measured from the
 * region's corner, and pasting that; macros have the same form. `copy_contents` serves both
 * directions, with the shift negative for cutting out and positive for pasting.
 */
#include "schematic/editor/region.h"

#include "database/item_transform.h"
#include "schematic/common/circuit_devices.h"
#include "schematic/common/circuit_texts.h"
#include "schematic/editor/symbols.h"
#include "schematic/editor/wires.h"

#include <algorithm>

namespace tessel::circuit_editor {

namespace {

constexpr Orientation quarter_turn = 1;

bool lies_wholly_inside(const Item& item, const Box& region)
{
    if (item.kind == ItemKind::circle) {
        // A circle is judged by its extent, not by its points: centre (100, 100) with radius 50
        // needs (50, 50) and (150, 150) inside.
        const Box extent = Box{item.centre(), item.centre()}.grown(item.radius());
        return region.contains(extent.low) && region.contains(extent.high);
    }
    // `all_of` is true for an empty list, so an item without points has to be ruled out first.
    return !item.points.empty() &&
           std::ranges::all_of(item.points, [&](Point at) { return region.contains(at); });
}

/// For symbols and junctions.
template <typename Record>
bool lies_inside(const Record& record, int page, const Box& region)
{
    return record.page == page && region.contains(record.position);
}

bool has_two_vertices_at(const ItemList& wires, Point at)
{
    // Vertices are counted, not wires, so one wire that passes through the point twice is enough.
    std::ptrdiff_t count = 0;
    for (const Item& wire : wires)
        count += std::ranges::count(wire.points, at);
    return count >= 2;
}

/// Nothing happens when `to` has no device of exactly the same name.
void copy_symbol(const Schematic& from, const CircuitSymbol& symbol, Schematic& to, Point by)
{
    // Device indices differ between the two schematics, so the device is found again by name. The
    // library of `to` must therefore be filled before its symbols are copied.
    const auto device = cir_find_device(to.library, from.device_of(symbol).name);
    if (!device)
        return;
    CircuitSymbol& copy = place_symbol(to, *device, symbol.position + by);
    copy.orientation = symbol.orientation;
    copy.value = symbol.value;
}

void append_moved(ItemList& list, const Item& item, Point by)
{
    geo_move_items({&list.emplace_back(item), 1}, by);
}

void copy_wire(const Schematic& from, int wire, Schematic& to, Point by)
{
    // Done before the wire is appended, while the size of the target list is still the index that
    // the wire will get.
    for (const CircuitSignalName& name : from.circuit.signal_names) {
        if (name.page == from.page && name.wire == wire)
            to.circuit.signal_names.push_back(
                {name.name, to.page, name.text_offset, static_cast<int>(to.wires().size()), name.vertex});
    }
    append_moved(to.wires(), from.wires()[wire], by);
}

void copy_used_devices(const Schematic& from, const Box& region, DeviceLibrary& to)
{
    for (const DeviceRecord& device : from.library) {
        const auto uses_it = [&](const CircuitSymbol& symbol) {
            // Compares addresses: `device_of` refers to the record in the library being walked.
            // Going through the library and not the symbols adds a device once, however many
            // symbols use it.
            return lies_inside(symbol, from.page, region) && &from.device_of(symbol) == &device;
        };
        if (std::ranges::any_of(from.circuit.symbols, uses_it))
            lib_dev_add(to, device);
    }
}

void copy_contents(const Schematic& from, const Box& region, Schematic& to, Point by)
{
    for (const CircuitSymbol& symbol : from.circuit.symbols) {
        if (lies_inside(symbol, from.page, region))
            copy_symbol(from, symbol, to, by);
    }
    for (int wire = 0; wire < std::ssize(from.wires()); ++wire) {
        if (lies_wholly_inside(from.wires()[wire], region))
            copy_wire(from, wire, to, by);
    }
    for (const CircuitJunction& junction : from.circuit.junctions) {
        if (lies_inside(junction, from.page, region))
            add_junction(to, junction.position + by);
    }
    for (const Item& item : from.graphics()) {
        if (lies_wholly_inside(item, region))
            append_moved(to.graphics(), item, by);
    }
}

} // namespace

void move_region(Schematic& schematic, const Box& region, const RegionTarget& target)
{
    const auto carry = [&](Point& point) {
        if (region.contains(point))
            point = region_map_point(region, target, point);
    };
    // Names go first, because the place of a text follows from its vertex, and the vertices have
    // not moved yet. Without a turn nothing is needed here: the offset is measured from the
    // vertex, so the text goes along with it.
    for (CircuitSignalName& name : schematic.circuit.signal_names) {
        if (target.rotated && name.page == schematic.page &&
            region.contains(cir_signal_name_text(schematic.circuit, name).centre))
            name.text_offset = geo_orient_offset({}, name.text_offset, quarter_turn);
    }
    for (CircuitSymbol& symbol : schematic.circuit.symbols) {
        if (!lies_inside(symbol, schematic.page, region))
            continue;
        carry(symbol.position);
        if (target.rotated)
            symbol.orientation = turned_once(symbol.orientation);
    }
    for (ItemList* list : {&schematic.wires(), &schematic.graphics()}) {
        for (Item& item : *list) {
            // A circle moves whole or not at all, since carrying only some of its points would
            // change its radius. Other items may be stretched.
            if (item.kind != ItemKind::circle || lies_wholly_inside(item, region))
                std::ranges::for_each(item.points, carry);
        }
    }
    for (CircuitJunction& junction : schematic.circuit.junctions) {
        if (junction.page == schematic.page)
            carry(junction.position);
    }
}

void copy_region(Schematic& schematic, const Box& region, Point lower_left)
{
    // The cut-out is complete before anything is pasted, so a target that overlaps the region does
    // not lead to copies of copies.
    Schematic copy = cut_out_region(schematic, region);
    copy.circuit.signal_names.clear();
    paste_cut_out(schematic, copy, lower_left);
}

void delete_region(Schematic& schematic, const Box& region)
{
    std::erase_if(schematic.circuit.symbols,
                  [&](const CircuitSymbol& symbol) { return lies_inside(symbol, schematic.page, region); });
    // Runs backwards, so that erasing a wire does not shift those still to be looked at.
    for (int wire = static_cast<int>(schematic.wires().size()) - 1; wire >= 0; --wire) {
        if (lies_wholly_inside(schematic.wires()[wire], region))
            erase_wire(schematic, wire);
    }
    // Comes after the wires: a junction stays if the wires that are left still have two vertices
    // on it, such as wires that reach out of the region.
    std::erase_if(schematic.circuit.junctions, [&](const CircuitJunction& junction) {
        return lies_inside(junction, schematic.page, region) &&
               !has_two_vertices_at(schematic.wires(), junction.position);
    });
    std::erase_if(schematic.graphics(), [&](const Item& item) { return lies_wholly_inside(item, region); });
}

Schematic cut_out_region(const Schematic& schematic, const Box& region)
{
    Schematic cut_out;
    copy_used_devices(schematic, region, cut_out.library);
    // The region's low corner becomes the origin: with the corner at (1000, 500), a symbol at
    // (1200, 900) is stored at (200, 400).
    copy_contents(schematic, region, cut_out, -region.low);
    return cut_out;
}

void paste_cut_out(Schematic& schematic, const Schematic& cut_out, Point lower_left)
{
    for (const DeviceRecord& device : cut_out.library) {
        // A device that the job already has under this name is kept and not replaced by the one
        // from the cut-out.
        if (!lib_dev_find(schematic.library, device.name))
            lib_dev_add(schematic.library, device);
    }
    // The cut-out has been limited to its region already, so nothing is to be filtered out by
    // position here.
    constexpr Box everywhere{{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}};
    copy_contents(cut_out, everywhere, schematic, lower_left);
}

} // namespace tessel::circuit_editor
