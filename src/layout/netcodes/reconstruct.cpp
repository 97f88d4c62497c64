/*
 * Works out net codes from the copper itself. The nets are renumbered first, and the route list is
 * recoded from its end pins. The artwork is then split up and cleared of old codes, so that an
 * item holds either part pins or other copper on the outer layers. Contacts between pieces of
 * copper give connected groups, and each group takes the code that its pins agree on. The item
 * lists must be in their final shape before the copper is indexed, because the groups find their
 * items by position.
 */
#include "layout/netcodes/reconstruct.h"

#include "layout/checks/board_pins.h"
#include "layout/checks/contacts.h"

#include <algorithm>
#include <map>

namespace tessel {
namespace {

constexpr int no_net = 0;
constexpr int touching_only = 1; // As a clearance.

// Returns the first problem found, or null when the design can be processed.
const char* setup_error(const Design& design)
{
    if (design.parts.empty() || design.nets.empty())
        return "No parts or wiring list data";
    // Codes are positions in the list counted from 1, so the highest possible code equals the
    // number of nets.
    if (std::ssize(design.nets) > max_net_code)
        return "Too many nets";
    for (const PartRecord& part : design.parts)
        if (!job_find_outline_rec(design.outlines, part.outline))
            return "Missing outlines";
    if (std::ranges::all_of(design.layers, &ItemList::empty))
        return "No artwork data";
    return nullptr;
}

/// Numbers the nets in list order, nets of one name alike, and answers for the new codes.
class NewCodes {
public:
    // Writes the new codes into the nets while it builds the lookups. The position advances for
    // each net, even one that takes over an earlier code: names A, B, A, C give 1, 2, 1, 4. An
    // unnamed net keeps its own position as its code.
    explicit NewCodes(NetList& nets)
    {
        std::map<int, int> code_of_name;
        int position = 0;
        for (NetRecord& net : nets) {
            int code = ++position;
            if (net.name_index != unnamed_net)
                code = code_of_name.emplace(net.name_index, code).first->second;
            // Has to be read before the new code overwrites it below. If several nets had the same
            // old code, the first of them decides.
            if (net.net_code != no_net)
                of_old_code_.emplace(net.net_code, code);
            for (const NetPin pin : net.pins)
                of_pin_.emplace(pin, code);
            net.net_code = code;
        }
    }

    int of_pin(const BoardPin* pin) const { return pin ? look_up(of_pin_, pin->name) : no_net; }
    int of_old_code(int code) const { return look_up(of_old_code_, code); }

private:
    template <typename Key>
    static int look_up(const std::map<Key, int>& codes, Key key)
    {
        const auto found = codes.find(key);
        return found == codes.end() ? no_net : found->second;
    }

    std::map<NetPin, int> of_pin_;
    std::map<int, int> of_old_code_;
};

// The pin at the first end decides, then the pin at the second. If neither gives a code, the
// entry's old code is translated, which yields no code if no net had it.
void recode_routes(RouteList& routes, const BoardPins& pins, const NewCodes& codes)
{
    for (RouteEntry& route : routes) {
        int code = codes.of_pin(pins.first_at({route.a.position, route.a.layer}));
        if (code == no_net)
            code = codes.of_pin(pins.first_at({route.b.position, route.b.layer}));
        route.net_code = code != no_net ? code : codes.of_old_code(route.net_code);
    }
}

/// An item has one net code, so vias that may belong to different nets can't share one.
void ungroup_vias(ItemList& drilled)
{
    ItemList rebuilt;
    for (const Item& item : drilled) {
        // Other items, and vias that are already single, pass through unchanged. A via item with
        // three points becomes three items with the same header.
        if (item.kind != ItemKind::round_pad || item.size_index != via_size_index || item.point_count() < 2) {
            rebuilt.push_back(item);
            continue;
        }
        for (const Point point : item.points)
            rebuilt.push_back({item.header(), {point}});
    }
    drilled = std::move(rebuilt);
}

/// Clears the net codes, and parts pins, which never get a code, from other pads of the same item.
void renew_items(ItemList& list, int layer, const BoardPins& pins)
{
    ItemList rebuilt;
    for (Item& item : list) {
        Item part_pads{item.header()};
        // Just pads on the layers before the first inner one are compared with the pins; elsewhere
        // part_pads stays empty and the item remains whole.
        if (is_pad(item.kind) && layer < first_inner_layer) {
            const auto is_pin = [&](Point point) { return pins.first_at({point, layer}) != nullptr; };
            std::ranges::copy_if(item.points, std::back_inserter(part_pads.points), is_pin);
            std::erase_if(item.points, is_pin);
        }
        // A pin stays hidden from the routers, which take it from the parts list.
        item_mark_new(part_pads);
        part_pads.not_routed = item.not_routed;
        // An item whose points were all pins is replaced by part_pads. Of five pads with two on
        // pins, three stay in the item and two follow in a new one. An item that lost nothing is
        // kept, even if it had no points.
        if (part_pads.points.empty() || !item.points.empty())
            rebuilt.push_back(marked_new(std::move(item)));
        if (!part_pads.points.empty())
            rebuilt.push_back(std::move(part_pads));
    }
    list = std::move(rebuilt);
}

// Null for copper that is not a pad on an outer layer, even where it passes over a pin.
const BoardPin* pin_of(const CopperMember& member, const BoardPins& pins)
{
    return member.is_outer_pad() ? pins.first_at({member.at, member.layer}) : nullptr;
}

/// The one net that the group's pins belong to. Pins that are in no net have no say.
int agreed_code(const ConnectedGroup& group, const BoardCopper& copper, const BoardPins& pins,
                const NewCodes& codes)
{
    // The first code found is the candidate, and a different one ends the search. Codes 0, 7, 0, 7
    // give 7, while 7 and 9 give no code, the same answer as for a group without pins.
    int agreed = no_net;
    for (const int member : group.members) {
        const int code = codes.of_pin(pin_of(copper.member(member), pins));
        if (agreed == no_net)
            agreed = code;
        else if (code != no_net && code != agreed)
            return no_net;
    }
    return agreed;
}

// Groups without an agreed code are skipped, and their items stay cleared as renew_items left
// them. Members are found by layer and item index, so the lists must not have changed since the
// copper was indexed.
void recode_copper(ArtworkLayers& layers, const BoardCopper& copper, std::span<const ConnectedGroup> groups,
                   const BoardPins& pins, const NewCodes& codes, Progress& progress)
{
    for (int i = 0; i < std::ssize(groups); ++i) {
        progress.advance(i, static_cast<int>(groups.size()));
        const int code = agreed_code(groups[i], copper, pins, codes);
        if (code == no_net)
            continue;
        for (const int index : groups[i].members) {
            const CopperMember& member = copper.member(index);
            // Part pins keep no code. They were parted from other pads beforehand, so skipping
            // them holds back no other pad.
            if (pin_of(member, pins))
                continue;
            Item& item = layers[member.layer][member.item_index];
            item.net_code = code;
            item.fixed = item.area = false;
        }
    }
}

} // namespace

Result<ReconstructEnd> anf_reconstruct(Design& design, CheckProgress& progress)
{
    progress.status("Setting up");
    if (const char* error = setup_error(design))
        return Failure{std::string{"Fatal error during setup phase :- \n\n"} + error +
                       "\n\nNo files changed."};
    const BoardPins pins{design};
    // This also renumbers design.nets. The old codes survive in the lookup alone, which the routes
    // need next.
    const NewCodes codes{design.nets};
    recode_routes(design.routes, pins, codes);

    progress.status("Preprocessing artwork");
    // Both steps add or reorder items, so they must be finished before BoardCopper is built from
    // the layers.
    ungroup_vias(design.layers[drilled_layer]);
    for (int layer = 0; layer < layer_count; ++layer)
        renew_items(design.layers[layer], layer, pins);

    const BoardCopper copper{design.layers, design.parameters};
    const auto pairs = chk_trace_pairs(copper, design.parameters.planes, 0, progress);
    // The contact search runs only if the pairs were completed. An empty result from either step
    // means that the run was aborted.
    const auto found = pairs ? chk_find_contacts(copper, *pairs, touching_only, progress) : std::nullopt;
    if (!found) {
        progress.begin_stage("Aborted");
        return ReconstructEnd::aborted;
    }
    progress.begin_stage("Phase 3");
    const CopperGroups groups{copper.member_count(), found->contacts};
    progress.begin_stage("Phase 3 complete");

    progress.begin_stage("Phase 4");
    recode_copper(design.layers, copper, groups.groups(), pins, codes, progress);
    progress.begin_stage("Phase 4 complete");
    return ReconstructEnd::complete;
}

} // namespace tessel
