/*
 * Plots one page of the schematic as pen strokes and plotter lettering. A copy of the circuit is
 * bound to the device library first, then a temporary CircuitPlot goes through the groups: sheet
 * outline, symbols, connections, texts and free graphics. Each group has its own pen choice and is
 * skipped when that is off. Wires, symbol graphics and junctions go through an ItemPlotter whose
 * size table has been adapted to the circuit.
 */
#include "outputs/penplot/item_plotter.h"
#include "outputs/penplot/pen_plots.h"
#include "schematic/common/circuit_devices.h"
#include "schematic/common/circuit_texts.h"
#include "schematic/common/sheet.h"
#include "schematic/common/symbol_geometry.h"

namespace tessel {
namespace {

using namespace penplot;

// Junctions are drawn as round pads, and this entry of the size table is taken over to hold their
// diameter.
constexpr int junction_size_index = 0;

/// Only buses and junctions have a size in a schematic.
SizesTable circuit_sizes(SizesTable sizes, const CircuitHeader& header)
{
    // All widths are cleared before the bus width is set; the other way round the loop would wipe
    // it out.
    for (Sizes& size : sizes)
        size.track = 0;
    sizes[bus_size_index].track = header.bus_width;
    sizes[junction_size_index].round_pad = header.junction_size;
    return sizes;
}

class CircuitPlot {
public:
    /// The circuit's devices are bound.
    CircuitPlot(const Design& design, const Circuit& circuit, const PenPlotSettings& settings)
        : circuit_(circuit), library_(design.devices), settings_(settings),
          page_(std::clamp(settings.circuit_page, 1, circuit_page_count)),
          frame_(circuit.header.page_sizes[page_ - 1] == 0 ? Box{} : cir_sheet_frame(circuit.header, page_)),
          plotter_(settings, {frame_.low, settings.circuit_scale, settings.circuit_shift}),
          items_(plotter_, settings, circuit_sizes(design.parameters.sizes, circuit.header),
                 design.parameters.heat_reliefs, {})
    {
    }

    // The order of the groups is the order on the paper, and each pen is selected just before its
    // group is drawn. Signal names share the pen of the symbol texts.
    std::string write()
    {
        if (take_pen(settings_.sheet_outline))
            plot_sheet_outline();
        if (take_pen(settings_.symbols))
            plot_symbols();
        if (take_pen(settings_.connections))
            plot_connections();
        if (take_pen(settings_.symbol_text)) {
            plot_symbol_texts();
            plot_signal_names();
        }
        if (take_pen(settings_.non_electrical))
            items_.plot_items(circuit_.page_graphics(page_), ItemMode::circuit_stroke_text);
        return plotter_.finish();
    }

private:
    // Selects the pen only when the group is wanted, and tells the caller whether to draw it.
    bool take_pen(const PenChoice& choice)
    {
        if (choice.plot)
            plotter_.pen_select(choice.pen);
        return choice.plot;
    }

    const DeviceRecord& device_of(const CircuitSymbol& symbol) const
    {
        return cir_symbol_device(circuit_, library_, symbol);
    }

    // The corners are transformed here because the plotter's stroke takes paper coordinates. The
    // fifth point repeats the first and closes the frame.
    void plot_sheet_outline()
    {
        const Point low = plotter_.transform().point(frame_.low);
        const Point high = plotter_.transform().point(frame_.high);
        plotter_.stroke(std::array{low, Point{high.x, low.y}, high, Point{low.x, high.y}, low});
    }

    void plot_symbols()
    {
        for (const CircuitSymbol& symbol : circuit_.symbols) {
            if (symbol.page == page_)
                items_.plot_items(cir_symbol_graphics(symbol, device_of(symbol)), ItemMode::circuit);
        }
    }

    void plot_connections()
    {
        items_.plot_items(circuit_.page_wires(page_), ItemMode::circuit);
        for (const CircuitJunction& junction : circuit_.junctions) {
            if (junction.page == page_)
                items_.pen_plot_item(make_pad(ItemKind::round_pad, junction_size_index, junction.position),
                                     ItemMode::circuit);
        }
    }

    void plot_symbol_texts()
    {
        // Items plotted earlier may have left the lettering turned, since plot_text_item sets the
        // direction for each text.
        plotter_.text_direction(0);
        for (const CircuitSymbol& symbol : circuit_.symbols) {
            if (symbol.page != page_)
                continue;
            for (const CentredText& text : cir_symbol_texts(symbol, device_of(symbol)))
                plot_centred(text);
        }
    }

    void plot_signal_names()
    {
        plotter_.text_direction(0);
        for (const CircuitSignalName& name : circuit_.signal_names) {
            if (name.page == page_)
                plot_centred(cir_signal_name_text(circuit_, name));
        }
    }

    /// The plotter's own characters are taken to be three quarters as wide as high.
    void plot_centred(const CentredText& text)
    {
        if (text.height == 0)
            return;
        // Half of three quarters of the height for each character, multiplied before dividing to
        // lose less in rounding. Five characters of height 80 give 80 * 5 * 3 / 8 = 150, so the
        // text starts 150 to the left of its centre and 40 below it.
        const auto half_width = static_cast<int32_t>(text.height * std::ssize(text.text) * 3 / 8);
        plotter_.plot_text(text.text, text.centre - Point{half_width, text.height / 2}, text.height);
    }

    const Circuit& circuit_;
    const DeviceLibrary& library_;
    const PenPlotSettings& settings_;
    // From 1 up, hence the page_ - 1 where page sizes are looked up; a setting outside the range
    // is clamped to the nearest page. The constructor derives frame_ from it, plotter_ from frame_
    // and items_ from plotter_, so these four have to stay declared in this order.
    int page_;
    // An empty box when the page has a size of 0.
    Box frame_;
    Plotter plotter_;
    ItemPlotter items_;
};

} // namespace

Result<std::string> pen_plot_circuit(const Design& design, const PenPlotSettings& settings)
{
    // Binding works on this copy, so the design stays as it is. A design without a circuit is
    // plotted as an empty one with a fresh header.
    Circuit circuit = design.circuit.value_or(Circuit{.header = new_circuit_header()});
    // Has to succeed before the plot is built, since symbols look up their devices through the
    // binding. A failure is returned with its reason and nothing is plotted.
    if (const auto bound = cir_bind_devices(circuit, design.devices); !bound)
        return Failure{bound.reason()};
    return CircuitPlot{design, circuit, settings}.write();
}

} // namespace tessel
