/*
 * Draws a schematic page on screen or paper, and single features in the highlight colour. Both
 * page functions share the helpers for symbols, connections and signal names, which pick out one
 * page's features from lists that cover the whole circuit. They differ in how they choose colours
 * and in what they leave out: the screen goes by zoom, paper by the print settings. Line widths
 * and dot sizes come from drawing_sizes, which has to be in force in the view beforehand.
 */
#include "schematic/editor/ui/page_drawing.h"

#include "editing/ui/item_drawing.h"
#include "editing/ui/view.h"
#include "graphics/drawing.h"
#include "schematic/common/sheet.h"
#include "schematic/common/ui/symbol_drawing.h"
#include "shell/module_screen.h"

namespace tessel::circuit_editor {

namespace {

// The size slot that drawing_sizes fills and draw_connections refers to; both must use the same
// one.
constexpr int junction_size_index = 0;

// The circuit's header sets the lowest zoom at which texts are drawn; that zoom itself counts as
// legible.
bool texts_are_legible(const Schematic& schematic)
{
    return view_zoom() >= schematic.circuit.header.text_on_zoom;
}

void draw_symbols(const Schematic& schematic, int page,
                  void (*draw)(const CircuitSymbol&, const DeviceRecord&))
{
    for (const CircuitSymbol& symbol : schematic.circuit.symbols) {
        if (symbol.page == page)
            draw(symbol, schematic.device_of(symbol));
    }
}

// Switches the draw style on for this list alone. It must be off again afterwards, as the other
// drawing here expects the style that cir_view_redraw sets.
void draw_at_width(std::span<const Item> list)
{
    view_set_draw_style(true);
    view_draw_items(list);
    view_set_draw_style(false);
}

void draw_connections(const Circuit& circuit, int page)
{
    // Junctions are stored as positions, so they are turned into round pads that the shared item
    // drawing can handle.
    ItemList dots;
    for (const CircuitJunction& junction : circuit.junctions) {
        if (junction.page == page)
            dots.push_back(make_pad(ItemKind::round_pad, junction_size_index, junction.position));
    }
    draw_at_width(circuit.page_wires(page));
    draw_at_width(dots);
}

void draw_signal_names(const Circuit& circuit, int page)
{
    for (const CircuitSignalName& name : circuit.signal_names) {
        if (name.page == page)
            cir_draw_text(cir_signal_name_text(circuit, name));
    }
}

void select_highlight(const Schematic& schematic)
{
    graf_select_colour(editor_colour(schematic.circuit.header.colours.highlight));
}

} // namespace

std::array<ColourIndex, 7> editor_colours()
{
    const NamedColours& named = mod_colours();
    return {named.red, named.green, named.blue, named.cyan, named.magenta, named.yellow, named.white};
}

// Turns a colour number stored in the circuit into a screen colour: 0 gives red and 6 white.
// Numbers outside the table, such as -1 or 7, give white as well.
ColourIndex editor_colour(int choice)
{
    const auto colours = editor_colours();
    return choice >= 0 && choice < std::ssize(colours) ? colours[choice] : mod_colours().white;
}

// Puts the header's junction size and bus width into the slots that the drawn items refer to. The
// remaining sizes keep their defaults.
JobParameters drawing_sizes(const CircuitHeader& header)
{
    JobParameters parameters;
    parameters.sizes[junction_size_index].round_pad = header.junction_size;
    parameters.sizes[bus_size_index].track = header.bus_width;
    return parameters;
}

// Graphics go first, then symbols, connections and texts, each in its own colour from the header.
void draw_page_on_screen(const Schematic& schematic)
{
    const Circuit& circuit = schematic.circuit;
    const CircuitColours& colours = circuit.header.colours;
    graf_select_colour(mod_colours().white);
    view_draw_rect(cir_sheet_frame(circuit.header, schematic.page));
    graf_select_plane_colour(editor_colour(colours.non_electrical));
    view_draw_items(schematic.graphics());
    graf_select_plane_colour(editor_colour(colours.symbols));
    draw_symbols(schematic, schematic.page, cir_draw_symbol_graphics);
    graf_select_plane_colour(editor_colour(colours.connections));
    draw_connections(circuit, schematic.page);
    if (texts_are_legible(schematic)) {
        graf_select_colour(editor_colour(colours.text));
        draw_symbols(schematic, schematic.page, cir_draw_symbol_texts);
        draw_signal_names(circuit, schematic.page);
    }
}

// Takes the page as a parameter, since a print run covers pages other than the one being edited.
// Texts are printed whatever the zoom.
void draw_page_on_paper(const Schematic& schematic, int page, const CircuitPrintSettings& settings)
{
    const Circuit& circuit = schematic.circuit;
    const CircuitColours& colours = circuit.header.colours;
    const ColourIndex black = mod_colours().black;
    const auto select_ink = [&](int choice) {
        // White would not show on paper, so it becomes black even in a colour print; red stays red
        // unless in_black is set.
        const ColourIndex colour = editor_colour(choice);
        graf_select_colour(settings.in_black || colour == mod_colours().white ? black : colour);
    };
    if (settings.sheet_outline) {
        graf_select_colour(black);
        view_draw_rect(cir_sheet_frame(circuit.header, page));
    }
    if (settings.non_electrical) {
        select_ink(colours.non_electrical);
        view_draw_items(circuit.page_graphics(page));
    }
    if (settings.symbols) {
        select_ink(colours.symbols);
        draw_symbols(schematic, page, cir_draw_symbol_graphics);
    }
    // Symbol texts need both settings, so that no text is printed without its symbol.
    if (settings.symbols && settings.symbol_text) {
        select_ink(colours.text);
        draw_symbols(schematic, page, cir_draw_symbol_texts);
    }
    if (settings.connections) {
        select_ink(colours.connections);
        draw_connections(circuit, page);
        // Signal names belong to the connections setting and are printed in black, whereas the
        // screen gives them the text colour.
        graf_select_colour(black);
        draw_signal_names(circuit, page);
    }
}

void draw_highlighted(const Schematic& schematic, const CircuitSymbol& symbol)
{
    select_highlight(schematic);
    cir_draw_symbol_graphics(symbol, schematic.device_of(symbol));
}

void draw_highlighted(const Schematic& schematic, const CircuitSignalName& name)
{
    select_highlight(schematic);
    // Below the text zoom the page doesn't show the name, so its highlight is left out too.
    if (texts_are_legible(schematic))
        cir_draw_text(cir_signal_name_text(schematic.circuit, name));
}

void draw_highlighted(const Schematic& schematic, const Item& wire)
{
    select_highlight(schematic);
    // Passes the one wire as a list of length 1, so it is highlighted at the same width as on the
    // page.
    draw_at_width({&wire, 1});
}

} // namespace tessel::circuit_editor
