/*
 * Allocates part numbers and package sections to circuit symbols. Automatic and typed allocation
 * both build a table of the packages in use under one prefix, choose a number and section from it,
 * and write the result with assign_section. The table is built afresh for each symbol, so a symbol
 * sees what was given to those before it. A part number of 0 marks a symbol as unallocated
 * throughout, and the table leaves such symbols out.
 */
#include "schematic/editor/allocation.h"

#include "database/part_ref.h"
#include "database/text_helpers.h"
#include "platform/text.h"
#include "schematic/common/symbol_geometry.h"

#include <algorithm>
#include <map>

namespace tessel::circuit_editor {

namespace {

/// The symbols that share a prefix and a number; the first says which device and value the part has.
struct AllocationEntry {
    // Points into the schematic's device records, so a table must not outlive them. Automatic
    // allocation compares devices by this address, not by content.
    const DeviceRecord* device = nullptr;
    std::string value{};
    std::vector<int> taken_sections{};
};
/// The packages of one prefix, by number.
using AllocationTable = std::map<int, AllocationEntry>;

struct TypedReference {
    std::string prefix;
    int number = 0;
    int pin = 0;
};

// Splits a reference into its parts: "u3.4" gives prefix "U", number 3 and pin 4. The prefix is
// put in upper case and ends at the first character that is not A to Z. Callers take a number of 0
// as no valid number and a pin of 0 as no pin given.
TypedReference parse_reference(std::string_view text)
{
    std::string prefix = to_upper(text.substr(0, max_prefix_length));
    prefix.erase(std::ranges::find_if(prefix, [](char c) { return c < 'A' || c > 'Z'; }), prefix.end());
    return {prefix, job_part_ref_number(text), job_pin_ref_number(text)};
}

int section_count(const DeviceRecord& device)
{
    // A device whose symbol count is 0 still takes up one section.
    return std::max(device.symbol_count, 1);
}

bool same_value(std::string_view a, std::string_view b)
{
    return equal_ignoring_case(txt_trim_right(a), txt_trim_right(b));
}

AllocationTable cir_alloc_rebuild(const Schematic& schematic, std::string_view prefix)
{
    AllocationTable table;
    for (const CircuitSymbol& symbol : schematic.circuit.symbols) {
        const DeviceRecord& device = schematic.device_of(symbol);
        if (symbol.part_number == 0 || device.prefix != prefix)
            continue;
        const auto entry =
            table.try_emplace(symbol.part_number, AllocationEntry{&device, symbol.value}).first;
        entry->second.taken_sections.push_back(symbol.gate);
    }
    return table;
}

// Finds the first gap, not the number after the highest: with 1, 2 and 4 in use it returns 3.
std::optional<int> cir_alloc_next_number(const AllocationTable& table)
{
    for (int number = 1; number <= max_part_number; ++number) {
        if (!table.contains(number))
            return number;
    }
    return std::nullopt;
}

bool is_full(const AllocationEntry& package)
{
    return std::ssize(package.taken_sections) >= section_count(*package.device);
}

bool is_taken(const AllocationEntry& package, int section)
{
    return std::ranges::count(package.taken_sections, section) != 0;
}

// The result can lie past the device's last section when the package is full. Callers therefore
// test is_full before, or pass the result through check_may_join after.
int lowest_free_section(const AllocationEntry& package)
{
    int section = 0;
    while (is_taken(package, section))
        ++section;
    return section;
}

std::optional<int> section_with_pin(const DeviceRecord& device, int pin)
{
    // The search covers placed terminals, so a pin number held by an unplaced one counts as
    // unknown. If several sections share the pin, such as a supply pin, the lowest section is
    // returned.
    const auto terminal_count = std::ssize(cir_placed_terminals(device));
    for (int section = 0; section < section_count(device); ++section) {
        for (int terminal = 0; terminal < terminal_count; ++terminal) {
            if (device.pin(section, terminal) == pin)
                return section;
        }
    }
    return std::nullopt;
}

void assign_section(CircuitSymbol& symbol, const DeviceRecord& device, int number, int section)
{
    symbol.part_number = number;
    symbol.gate = section;
    // The pins are rebuilt in terminal order, unplaced terminals included, so an index into them
    // is a terminal's index in the device.
    symbol.pins.clear();
    for (int terminal = 0; terminal < device.terminal_count(); ++terminal)
        symbol.pins.push_back(device.pin(section, terminal));
}

// Sorts by columns 750 wide from the left, then by bands 750 high from the top, as a larger y is
// higher up. For y from 0 to 65535 the band is at most 87, below the 128 set aside for a column,
// so columns don't mix. The point (100, 500) gets 0 + 65035 / 750 = 86 and (800, 65000) gets 128 +
// 0 = 128, so the first comes earlier though it is lower.
uint32_t reading_order_key(Point datum)
{
    constexpr int32_t band = 750;
    constexpr uint32_t bands_per_column = 128;
    constexpr uint32_t top = 65535;
    return static_cast<uint32_t>(datum.x / band) * bands_per_column +
           (top - static_cast<uint32_t>(datum.y)) / band;
}

/// The exchange sort is not stable, and the order in which it leaves equal keys decides the references.
std::vector<CircuitSymbol*> unallocated_in_reading_order(Circuit& circuit, int page)
{
    std::vector<CircuitSymbol*> symbols;
    for (CircuitSymbol& symbol : circuit.symbols) {
        if (symbol.page == page && symbol.part_number == 0)
            symbols.push_back(&symbol);
    }
    // Equal keys can change places: from A and B with key 5 and C with key 3, the swap of A and C
    // leaves C, B, A. A stable sort would give C, A, B and so other references.
    for (size_t place = 0; place < symbols.size(); ++place) {
        for (size_t later = place + 1; later < symbols.size(); ++later) {
            if (reading_order_key(symbols[later]->position) < reading_order_key(symbols[place]->position))
                std::swap(symbols[place], symbols[later]);
        }
    }
    return symbols;
}

Failure already_allocated(const std::string& reference)
{
    return {strprintf("%s already allocated.", reference.c_str())};
}

Result<> check_may_join(const AllocationEntry& package, const CircuitSymbol& symbol,
                        const DeviceRecord& device, int section, const std::string& reference)
{
    // The section is tested too, because the lowest free one may lie beyond the device's last. The
    // value is compared before the section, so a mismatch is reported even when the section is
    // also taken.
    if (is_full(package) || section >= section_count(device))
        return Failure{strprintf("No more free sections in %s", reference.c_str())};
    if (!same_value(package.value, symbol.value))
        return Failure{strprintf("Allocation to %s would cause qualifier mismatch with other sections.",
                                 reference.c_str())};
    if (is_taken(package, section))
        return already_allocated(reference);
    return {};
}

} // namespace

Result<> cir_auto_alloc_symbol(Schematic& schematic, CircuitSymbol& symbol)
{
    const DeviceRecord& device = schematic.device_of(symbol);
    const AllocationTable table = cir_alloc_rebuild(schematic, device.prefix);
    // The map runs in order of number, so the first package that fits is the lowest-numbered one.
    // As it is not full, its lowest free section is within the device's range.
    for (const auto& [number, package] : table) {
        if (package.device == &device && !is_full(package) && same_value(package.value, symbol.value)) {
            assign_section(symbol, device, number, lowest_free_section(package));
            return {};
        }
    }
    const auto number = cir_alloc_next_number(table);
    if (!number)
        return Failure{
            strprintf("No more part numbers available for part prefix '%s'", device.prefix.c_str())};
    assign_section(symbol, device, *number, 0);
    return {};
}

Result<> cir_auto_alloc_all(Schematic& schematic, Progress& progress)
{
    for (int page = 1; page <= circuit_page_count; ++page) {
        progress.status(strprintf("Allocating Page %2d", page));
        for (CircuitSymbol* symbol : unallocated_in_reading_order(schematic.circuit, page)) {
            // Symbols allocated before a failure keep their references.
            if (const auto allocated = cir_auto_alloc_symbol(schematic, *symbol); !allocated)
                return allocated;
        }
    }
    return {};
}

Result<> cir_key_alloc(Schematic& schematic, CircuitSymbol& symbol, const std::string& reference)
{
    const DeviceRecord& device = schematic.device_of(symbol);
    const auto [prefix, number, pin] = parse_reference(reference);
    if (prefix != device.prefix || number == 0)
        return Failure{strprintf("Bad partcode (%s).", reference.c_str())};
    if (number > max_part_number)
        return Failure{strprintf("Bad partnumber %d (range is 1-%d).", number, max_part_number)};
    // A bare reference to a device of several sections passes here even when the part exists, as
    // it asks for a free section of it. "U3" with sections 0 and 1 of 4 taken goes on to get
    // section 2.
    if (find_symbol(schematic, reference) && (pin != 0 || section_count(device) == 1))
        return already_allocated(reference);

    // Without a pin, section 0 is provisional: it stands if the number is new, and gives way to
    // the lowest free section if the package exists.
    std::optional<int> section = pin != 0 ? section_with_pin(device, pin) : 0;
    if (!section)
        return Failure{strprintf("Bad section reference, pin %d unknown.", pin)};
    const AllocationTable table = cir_alloc_rebuild(schematic, prefix);
    if (const auto package = table.find(number); package != table.end()) {
        if (pin == 0)
            section = lowest_free_section(package->second);
        if (const auto allowed = check_may_join(package->second, symbol, device, *section, reference);
            !allowed)
            return allowed;
    }
    assign_section(symbol, device, number, *section);
    return {};
}

void cir_dealloc_symbol(CircuitSymbol& symbol)
{
    // The table skips symbols numbered 0, so the section is free for the next allocation at once.
    symbol.part_number = 0;
}

void set_symbol_value(Schematic& schematic, CircuitSymbol& symbol, const std::string& value)
{
    symbol.value = value;
    // Unallocated symbols share the number 0 without being one package, so the value must not
    // spread among them.
    if (symbol.part_number == 0)
        return;
    for (CircuitSymbol& other : schematic.circuit.symbols) {
        if (other.device == symbol.device && other.part_number == symbol.part_number)
            other.value = value;
    }
}

const CircuitSymbol* find_symbol(const Schematic& schematic, std::string_view reference)
{
    const auto [prefix, number, pin] = parse_reference(reference);
    for (const CircuitSymbol& symbol : schematic.circuit.symbols) {
        // The test for 0 keeps a reference without a number from matching unallocated symbols. The
        // prefix is compared with the device's as stored, while the typed one is already in upper
        // case.
        if (number != 0 && symbol.part_number == number && schematic.device_of(symbol).prefix == prefix &&
            (pin == 0 || std::ranges::count(symbol.pins, pin) != 0))
            return &symbol;
    }
    return nullptr;
}

} // namespace tessel::circuit_editor
