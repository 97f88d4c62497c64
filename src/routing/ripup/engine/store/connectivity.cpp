/*
 * Sorts loose copper into routes and obstacles. Track ends are first matched with partpins; ends
 * that meet no pin are then chained through an end tree, with vias as starting points. A chain
 * whose partpins all belong to one net becomes a route of that net, and the others become
 * obstacles or are dropped. Vias must be chained before tracks, because a via doesn't look for
 * what is already there.
 */
#include "routing/ripup/engine/store/connectivity.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/store/end_tree.h"

namespace tessel::ripup {
namespace {

/// Copper that hangs together, with the partpins on which its tracks end.
struct Chain {
    Copper copper;
    std::vector<int> partpins;
};

struct SrLoadedTrack {
    SrTrack track;
    std::vector<int> partpins;
    std::vector<Point> free_ends;
};

template <typename Element>
void move_to_end(std::vector<Element>& from, std::vector<Element>& to)
{
    std::ranges::move(from, std::back_inserter(to));
    from.clear();
}

/// Chains vias and tracks by their ends.
class ChainStore {
public:
    void add(const SrVia& via)
    {
        // A via starts a chain of its own and leaves its end on every layer, which is how tracks
        // on different layers come to be joined through it.
        const int chain = start_chain();
        sr_append(chains_[chain].copper.vias, Checkpoint::chain_vias, via);
        ends_.insert(via.at, every_layer, chain);
    }

    // Joins the track to the chains that its free ends meet. If one end meets chain 2 and the
    // other chain 5, chain 5 is merged into 2 and the track goes there; if neither meets one, it
    // starts a new chain.
    void add(SrLoadedTrack loaded)
    {
        std::optional<int> chain;
        std::vector<Point> new_ends;
        for (const Point end : loaded.free_ends) {
            const std::optional<int> met = ends_.search(end, loaded.track.layer);
            if (!met)
                new_ends.push_back(end);
            else if (chain)
                merge(*chain, head_of(*met));
            else
                chain = head_of(*met);
        }
        if (!chain)
            chain = start_chain();
        // New ends go in only after the search, so that a short track doesn't meet its own first
        // end.
        for (const Point end : new_ends)
            ends_.insert(end, loaded.track.layer, *chain);
        move_to_end(loaded.partpins, chains_[*chain].partpins);
        sr_append(chains_[*chain].copper.tracks, Checkpoint::chain_tracks, std::move(loaded.track));
    }

    /// Chains that were merged into others are left empty.
    std::vector<Chain>& chains() { return chains_; }

private:
    int start_chain()
    {
        // `heads_` and `chains_` grow together, and a new chain is its own head.
        heads_.push_back(static_cast<int>(chains_.size()));
        sr_append(chains_, Checkpoint::chain_store);
        return heads_.back();
    }

    int head_of(int chain)
    {
        // Each step also points the chain at its head's head, which shortens later searches: with
        // 3 under 2 and 2 under 1, chain 3 ends up directly under 1.
        while (heads_[chain] != chain)
            chain = heads_[chain] = heads_[heads_[chain]];
        return chain;
    }

    // Both must be heads. The end tree keeps the old chain numbers, so what it returns has to go
    // through `head_of`.
    void merge(int into, int from)
    {
        if (into == from)
            return;
        heads_[from] = into;
        move_to_end(chains_[from].copper.tracks, chains_[into].copper.tracks);
        move_to_end(chains_[from].copper.vias, chains_[into].copper.vias);
        move_to_end(chains_[from].partpins, chains_[into].partpins);
    }

    SrEndTree ends_;
    std::vector<Chain> chains_;
    std::vector<int> heads_;
};

std::vector<SrLoadedTrack> find_pins_at_ends(const SrBoard& board, std::vector<SrTrack> tracks)
{
    SrEndTree pins;
    for (int index = 0; const SrPartpin& pin : board.partpins())
        pins.insert(pin.at, board.pinstacks()[pin.pinstack].layer(), index++);

    std::vector<SrLoadedTrack> loaded;
    for (SrTrack& track : tracks) {
        if (track.points.empty())
            continue;
        // A track of one point has a single end, which must not be counted twice.
        std::vector<Point> ends{track.points.front()};
        if (track.points.size() > 1)
            ends.push_back(track.points.back());

        SrLoadedTrack& entry = loaded.emplace_back();
        for (const Point end : ends) {
            // An end on a pin never becomes a free end, so tracks that meet only at a pin stay
            // separate chains.
            if (const std::optional<int> partpin = pins.search(end, track.layer))
                entry.partpins.push_back(*partpin);
            else
                entry.free_ends.push_back(end);
        }
        entry.track = std::move(track);
    }
    return loaded;
}

/// Tracks that run from pin to pin come first, each as a chain of its own.
std::vector<Chain> make_chains(const SrBoard& board, Copper loaded)
{
    std::vector<Chain> chains;
    ChainStore store;
    for (const SrVia& via : loaded.vias)
        store.add(via);
    for (SrLoadedTrack& entry : find_pins_at_ends(board, std::move(loaded.tracks))) {
        if (entry.free_ends.empty())
            chains.push_back({{{std::move(entry.track)}, {}}, std::move(entry.partpins)});
        else
            store.add(std::move(entry));
    }
    // Chains emptied by merging come along too; having no partpins, they belong to no net.
    move_to_end(store.chains(), chains);
    return chains;
}

int only_net_of(const SrBoard& board, const Chain& chain)
{
    const auto net_of = [&](int partpin) { return board.partpins()[partpin].net; };
    if (chain.partpins.empty())
        return no_net;
    // One pin of another net is enough to give `no_net`: nets 4, 4, 7 count two out of three.
    const int net = net_of(chain.partpins.front());
    return std::ranges::count(chain.partpins, net, net_of) == std::ssize(chain.partpins) ? net : no_net;
}

// Turns partpin numbers into places in the net's own pin list, which must contain them. A pin
// reached by several ends is listed once.
void make_route(SrBoard& board, int net, Chain chain)
{
    const std::vector<SrNetPin>& net_pins = board.net(net).pins;
    std::vector<int> pins;
    for (const int partpin : chain.partpins) {
        const auto pin =
            static_cast<int>(std::ranges::find(net_pins, partpin, &SrNetPin::partpin) - net_pins.begin());
        if (std::ranges::find(pins, pin) == pins.end())
            sr_append(pins, Checkpoint::chain_pins, pin);
    }

    // One fixed track fixes the whole route.
    if (std::ranges::count(chain.copper.tracks, Hold::fixed, &SrTrack::hold) > 0)
        for (SrTrack& track : chain.copper.tracks)
            track.hold = std::max(track.hold, Hold::fixed);
    board.sr_route_new(net, std::move(pins), std::move(chain.copper));
}

} // namespace

void sr_rebuild_connectivity(SrBoard& board, Copper loaded)
{
    // Chains are gathered by net before any route is made, so routes are made in the order of net
    // numbers and, within a net, in the order of the chains.
    std::multimap<int, Chain> chains_by_net;
    for (Chain& chain : make_chains(board, std::move(loaded))) {
        if (const int net = only_net_of(board, chain); net != no_net)
            chains_by_net.emplace(net, std::move(chain));
        else if (chain.copper.firmest_hold() != Hold::loose)
            board.add_obstacle(std::move(chain.copper));
    }
    for (auto& [net, chain] : chains_by_net)
        make_route(board, net, std::move(chain));
}

} // namespace tessel::ripup
