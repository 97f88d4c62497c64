/*
 * Works out the wording, centre and height of schematic texts without drawing them. A symbol's
 * texts start from a terminal or from the symbol's own position, and a stored offset for its
 * quarter turn is added, mirrored if the symbol is. Signal names hang on a wire's vertex instead.
 * A last step turns a centre into a drawing origin.
 */
#include "schematic/common/circuit_texts.h"

#include "geometry/orientation.h"
#include "geometry/vector_font.h"
#include "schematic/common/symbol_geometry.h"

namespace tessel {

namespace {

/// Offsets are stored ready turned, so the mirror acts on whichever axis the symbol's x has been turned onto.
Point mirrored_with_symbol(Point offset, Orientation orientation)
{
    if (!orientation_mirrored(orientation))
        return offset;
    // For an offset of {30, 10}, no turn gives {-30, 10} and one quarter turn gives {30, -10}.
    return orientation_turns(orientation) % 2 == 0 ? Point{-offset.x, offset.y} : Point{offset.x, -offset.y};
}

} // namespace

std::string cir_symbol_reference(const CircuitSymbol& symbol, const DeviceRecord& device)
{
    return device.prefix + (symbol.part_number != 0 ? std::to_string(symbol.part_number) : "nnn");
}

std::vector<CentredText> cir_symbol_texts(const CircuitSymbol& symbol, const DeviceRecord& device)
{
    std::vector<CentredText> texts;
    const auto add = [&](std::string text, Point anchor, Point offset, int height) {
        texts.push_back({std::move(text), anchor + mirrored_with_symbol(offset, symbol.orientation), height});
    };
    const int turn = orientation_turns(symbol.orientation);
    // A zero offset marks a name or number that isn't shown.
    constexpr Point hidden{};

    // Covers only the placed terminals, which come first, so one index serves the positions, the
    // terminals and the symbol's pins. The symbol needs a pin for each of them, as
    // cir_bind_devices provides.
    const std::vector<Point> positions = cir_terminal_positions(symbol, device);
    for (size_t index = 0; index < positions.size(); ++index) {
        const DeviceTerminal& terminal = device.terminals[index];
        if (terminal.name_offsets[turn] != hidden)
            add(terminal.name, positions[index], terminal.name_offsets[turn], device.pin_text_height);
        if (symbol.part_number != 0 && terminal.number_offsets[turn] != hidden)
            add(std::to_string(symbol.pins[index]), positions[index], terminal.number_offsets[turn],
                device.pin_text_height);
    }
    if (device.shows_ident())
        add(cir_symbol_reference(symbol, device), symbol.position, device.ident_placements[turn].position,
            device.ident_height);
    if (device.shows_value())
        add(symbol.value, symbol.position, device.value_placements[turn].position, device.value_height);
    return texts;
}

CentredText cir_signal_name_text(const Circuit& circuit, const CircuitSignalName& name)
{
    const Point vertex = circuit.page_wires(name.page)[name.wire].points[name.vertex];
    return {name.name, vertex + name.text_offset, circuit.header.signal_name_height};
}

Point cir_text_origin(const CentredText& text)
{
    // Integer halves: a text 90 wide and 25 high centred on {500, 300} starts at {455, 288}.
    return text.centre -
           Point{font_text_width(text.text, text.height, FontPitch::fixed) / 2, text.height / 2};
}

} // namespace tessel
