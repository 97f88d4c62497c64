// The board's edge, layers, rules and keep-outs in the design file.
#include "routing/specctra/design_sections.h"
#include "routing/specctra/names.h"

namespace tessel::cct {
namespace {

// Written where a layer's name would stand, so an outline or keep-out goes out twice, once for
// each word.
constexpr std::array layer_types{"signal", "power"};

// For profile items size_index holds what the shape is for, not an index into the sizes table.
bool is_profile_shape(const Item& item, int usage)
{
    return item.size_index == usage && (is_track(item.kind) || item.kind == ItemKind::circle) &&
           item.point_count() >= 2;
}

/// The router keeps only the track clearance from an edge; a line this wide makes up the rest.
int edge_width(const CctSettings& settings)
{
    // Half the line's width lies on the inner side of the edge. With an edge clearance of 20 and a
    // track clearance of 8 the width is 24: 12 from the line and 8 from the track clearance make
    // up the 20. If the edge clearance is the smaller, as with 5 and 8, the result of -6 is
    // replaced by 1.
    const int width = 2 * (settings.edge_clearance - settings.track_clearance);
    return width < 0 ? 1 : width;
}

void write_boundary(ListWriter& out, const Design& design)
{
    out.open("boundary").end_line();
    for (const char* layers : layer_types) {
        for (const Item& item : design.profile) {
            if (!is_profile_shape(item, profile_outline_index))
                continue;
            write_shape(out, "path", layers, edge_width(design.cct), item);
            out.end_line();
        }
    }
    out.close().end_line();
}

// Whatever is neither `either` nor `horizontal` comes out as vertical. A disabled layer can't get
// here, because write_layers asks for routing layers alone.
const char* direction_word(CctLayerStrategy strategy)
{
    if (strategy == CctLayerStrategy::either)
        return "orthogonal";
    return strategy == CctLayerStrategy::horizontal ? "horizontal" : "vertical";
}

void write_layers(ListWriter& out, const Design& design)
{
    // Follows layer_stack and not the layer numbers, so layer 2 comes last, at the bottom of the
    // board. A layer that is neither routed nor a power plane, such as a disabled signal layer, is
    // left out.
    for (const int layer : layer_stack) {
        if (is_routing_layer(design, layer)) {
            out.open("layer", layer_name(layer)).list("type", "signal");
            out.list("direction", direction_word(design.cct.strategies[layer])).close().end_line();
        } else if (is_power_plane(design.parameters.planes[layer])) {
            out.open("layer", layer_name(layer)).list("type", "power");
            out.list("use_net", plane_name(design.parameters, layer)).close().end_line();
        }
    }
}

void write_control(ListWriter& out, const CctSettings& settings)
{
    out.open("control");
    out.list("off_grid", settings.off_grid ? "off" : "on").end_line();
    // A single fanout pass still gives "off"; the switch turns on from two.
    out.list("route_to_fanout_only", settings.fanout_passes >= 2 ? "on" : "off").end_line();
    out.list("force_to_terminal_point", "on").end_line();
    out.close().end_line();
}

void write_rule(ListWriter& out, const Design& design)
{
    constexpr std::array objects{"pin", "smd", "via", "wire", "area"};
    const JobParameters& parameters = design.parameters;
    // The default for all nets; write_power_width overrides it inside a power net.
    out.open("rule").list("width", parameters.sizes[parameters.signal_size_index].track).end_line();
    out.open("clearance", design.cct.track_clearance).open("type");
    for (size_t first = 0; first < objects.size(); ++first) {
        // Starting at `first` names each pair once, including an object with itself: pin_pin and
        // pin_smd, but no smd_pin. Five objects make 15 pairs, and they all share the one track
        // clearance.
        for (size_t second = first; second < objects.size(); ++second)
            out.put(std::string{objects[first]} + "_" + objects[second]);
    }
    // Closes the type and the clearance; the rule itself is closed by the next statement.
    out.put("drill_gap").close().close();
    out.close().end_line();
}

void write_keepouts(ListWriter& out, const Design& design)
{
    for (const Item& item : design.profile) {
        if (!is_profile_shape(item, profile_keepout_index))
            continue;
        for (const char* layers : layer_types) {
            out.open("keepout").end_line();
            // Uses the same line width as the board's edge, so tracks keep the edge clearance from
            // a keep-out too.
            write_shape(out, "polygon", layers, edge_width(design.cct), item);
            out.end_line().close().end_line();
        }
    }
}

} // namespace

void write_structure(ListWriter& out, const Design& design)
{
    out.open("structure").end_line();
    write_boundary(out, design);
    write_layers(out, design);
    // Only names the padstack; write_library defines it later in the file.
    out.list("via", via_padstack).end_line();
    write_control(out, design.cct);
    write_rule(out, design);
    out.list("grid", "via", design.cct.via_grid).end_line();
    out.list("grid", "wire", design.cct.tracking_grid).end_line();
    write_keepouts(out, design);
    out.close().end_line();
}

} // namespace tessel::cct
