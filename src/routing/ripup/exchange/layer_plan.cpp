/*
 * Decides which artwork layers are routed, which are only obstacles to the engine and which it
 * does not see, and translates layer numbers in both directions. The constructor lists the routed
 * layers once, and a layer's position in that list is its number in the engine.
 * `router_takes_over` settles the fate of each item, and export and write-back must both go by it,
 * or items would be lost or doubled.
 */
#include "routing/ripup/exchange/layer_plan.h"

#include "routing/ripup/engine/records.h"

namespace tessel::ripup {
namespace {

// The layers before `first_inner_layer` count as signal copper whatever the assignment says.
bool is_signal_copper(const PlaneAssignment& planes, int layer)
{
    return layer < first_inner_layer || planes[layer] == plane_signal_copper;
}

} // namespace

std::vector<int> copper_layers(const PlaneAssignment& planes)
{
    std::vector<int> layers;
    for (int layer = top_layer; layer < layer_count && layers.size() < routing_layer_count; ++layer)
        if (is_signal_copper(planes, layer))
            layers.push_back(layer);
    return layers;
}

bool is_via_of_a_net(const Item& item, int artwork_layer)
{
    return artwork_layer == drilled_layer && item.net_code != 0 &&
           item.pad_style() == PadStyle{ItemKind::round_pad, via_size_index};
}

LayerPlan::LayerPlan(const JobParameters& parameters) : uses(parameters.planes)
{
    // `entry` moves on for disabled layers too, so each layer keeps its own settings. The outer
    // layers are routed even when their settings are not enabled.
    for (int entry = 0; const int layer : copper_layers(uses)) {
        const RoutingLayerSettings& settings = parameters.router.layers[entry++];
        if (layer < first_inner_layer || settings.enabled) {
            artwork_layers.push_back(layer);
            directions.push_back(settings.direction);
        }
    }
    for (int layer = first_inner_layer; layer < layer_count; ++layer)
        if (is_power_plane(uses[layer]))
            plane_layers.push_back(layer);
}

bool LayerPlan::is_routed(int artwork_layer) const
{
    return std::ranges::find(artwork_layers, artwork_layer) != artwork_layers.end();
}

std::optional<int> LayerPlan::engine_layer(int artwork_layer) const
{
    if (artwork_layer == drilled_layer)
        return every_layer;
    if (is_routed(artwork_layer))
        return static_cast<int>(std::ranges::find(artwork_layers, artwork_layer) - artwork_layers.begin());
    // Signal copper that is not routed is numbered above the routing layers, so the two ranges
    // cannot meet. `artwork_layer_of` takes the offset off again.
    if (is_signal_copper(uses, artwork_layer))
        return max_routing_layers + artwork_layer;
    return std::nullopt;
}

int LayerPlan::artwork_layer_of(int layer_in_engine) const
{
    if (layer_in_engine == every_layer)
        return drilled_layer;
    return layer_in_engine < max_routing_layers ? artwork_layers[layer_in_engine]
                                                : layer_in_engine - max_routing_layers;
}

bool LayerPlan::router_takes_over(const Item& item, int artwork_layer) const
{
    if (item.area || item.not_routed)
        return false;
    if (is_plane_pad(item.kind))
        return is_power_plane(uses[artwork_layer]) && !item.fixed;
    // A fixed track without a net stays with the job: in the routes file it would look just like
    // permanent copper.
    if (item.kind == ItemKind::track)
        return is_routed(artwork_layer) && (item.net_code != 0 || !item.fixed);
    return is_via_of_a_net(item, artwork_layer);
}

} // namespace tessel::ripup
