/*
 * Checks the open job out into numbered blocks, lets the editor change them there and writes them
 * back on check-in. The recording edits note the old state as gone and the new one as come, so
 * that a picture can be updated without a full redraw. The record builds up until take_changes
 * hands it over and empties it.
 */
#include "layout/artwork/art_board.h"

#include "database/board_checkout.h"
#include "database/checkout.h"
#include "database/item_edit.h"
#include "database/item_survey.h"
#include "database/job.h"

#include <algorithm>
#include <utility>

namespace tessel {
namespace {

// Layer n lies in block 5 + n, so with the routes in 21 there is room for layers 0 to 15.
constexpr DataSetBlocks blocks{
    .first_layer = art_first_layer_block, .routes = 21, .parts = 0, .nets = 1, .names = 2, .profile = 4};
constexpr int outlines_block = 3;

// A thing still in `come` was never drawn, so it is dropped there and not listed as gone. When A
// is edited to B and then to C, the record ends as gone A, come C, without B.
template <typename Thing>
void note_gone(Replacements<Thing>& record, Thing thing)
{
    if (const auto undrawn = std::ranges::find(record.come, thing); undrawn != record.come.end())
        record.come.erase(undrawn);
    else
        record.gone.push_back(std::move(thing));
}

} // namespace

bool art_is_silk_layer(int layer)
{
    return layer >= first_inner_layer && job_parameters().planes[layer] == plane_silk_screen;
}

bool art_is_plane_layer(int layer)
{
    return layer >= first_inner_layer && is_power_plane(job_parameters().planes[layer]);
}

ArtBoard::ArtBoard()
{
    job_checkout_board(blocks);
    job_checkout_outlines(outlines_block);
    // Needs both the parts and the outlines in their blocks, so it comes last.
    job_link_outlines(parts(), blk_outlines(outlines_block));
}

void ArtBoard::check_in()
{
    job_checkin_layers(blocks.first_layer);
    job_checkin_routes(blocks.routes);
    job_parameters().size_usage = item_size_usage(layer_blocks(blocks.first_layer));
}

bool ArtBoard::parts_changed() const
{
    return parts() != job().parts;
}

void ArtBoard::check_in_parts()
{
    job_checkin_parts(blocks.parts);
}

RouteList& ArtBoard::routes() const
{
    return blk_routes(blocks.routes);
}

PartList& ArtBoard::parts() const
{
    return blk_parts(blocks.parts);
}

const NetList& ArtBoard::nets() const
{
    return blk_nets(blocks.nets);
}

const NetNames& ArtBoard::net_names() const
{
    return blk_names(blocks.names);
}

const OutlineRecord* ArtBoard::outline_of(const PartRecord& part) const
{
    return linked_outline(part, blk_outlines(outlines_block));
}

void ArtBoard::add(int layer_number, Item item)
{
    // The record takes its copy before the item is moved into the layer.
    changes_.items.come.push_back({layer_number, item});
    layer(layer_number).push_back(std::move(item));
}

void ArtBoard::edit(const PickHit& hit, const std::function<void(Item&)>& change)
{
    Item& item = picked_item(hit);
    note_gone(changes_.items, {art_layer_of(hit), item});
    change(item);
    changes_.items.come.push_back({art_layer_of(hit), item});
}

void ArtBoard::remove(const PickHit& hit)
{
    // Recorded first, because after the deletion the hit no longer leads to this item.
    note_gone(changes_.items, {art_layer_of(hit), picked_item(hit)});
    item_delete(items(hit.block), hit.item);
}

void ArtBoard::edit_route(int index, const std::function<void(RouteEntry&)>& change)
{
    RouteEntry& route = routes()[index];
    note_gone(changes_.routes, route);
    change(route);
    changes_.routes.come.push_back(route);
}

void ArtBoard::remove_route(int index)
{
    note_gone(changes_.routes, routes()[index]);
    routes().erase(routes().begin() + index);
}

// Works on full copies of the layers, the routes and the record. Changes recorded earlier but not
// yet taken survive a failure, and hits from before the call are good again, as they find items by
// index. Parts aren't covered.
bool ArtBoard::try_edit(const std::function<bool()>& edit)
{
    std::vector<ItemList> layers;
    for (int number = 0; number < layer_count; ++number)
        layers.push_back(layer(number));
    RouteList saved_routes = routes();
    ArtChanges saved_changes = changes_;
    if (edit())
        return true;
    for (int number = 0; number < layer_count; ++number)
        layer(number) = std::move(layers[number]);
    routes() = std::move(saved_routes);
    changes_ = std::move(saved_changes);
    return false;
}

ArtChanges ArtBoard::take_changes()
{
    return std::exchange(changes_, {});
}

} // namespace tessel
