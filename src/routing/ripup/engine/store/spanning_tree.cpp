// The spanning tree of a net, in which pins that copper already joins count as one.
#include "routing/ripup/engine/lengths.h"

#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/store/connections.h"

#include <limits>

namespace tessel::ripup {
namespace {

constexpr int none = -1;
constexpr int32_t far_away = std::numeric_limits<int32_t>::max();
/// Makes a pair on opposite sides of the board, which needs a via, the last resort.
constexpr int32_t opposite_sides_penalty = 200'000;

// Grows one tree from the leftmost pin: each round adds the chosen link from a pin inside to one
// outside, then takes in the pins that copper joins to the new one. The vertices stay in order of
// x, so that a search can stop early.
class TreeBuilder {
public:
    explicit TreeBuilder(const SrNet& net)
    {
        // The index is the pin's place in the net, noted before the sort moves it, since the pairs
        // name pins by it.
        for (int index = 0; const SrNetPin& pin : net.pins)
            sr_append(vertices_, Checkpoint::spanning_tree, Vertex{pin, index++});
        std::ranges::stable_sort(vertices_, {}, [](const Vertex& vertex) { return vertex.pin.at.x; });
    }

    std::vector<PinPair> build(int net)
    {
        std::vector<PinPair> pairs;
        for (int joining = 0; joining != none; joining = best_.outside) {
            join_with_group(joining);
            find_best_link();
            if (best_.outside != none)
                sr_append(pairs, Checkpoint::spanning_tree,
                          PinPair{net, vertices_[best_.outside].index, vertices_[best_.inside].index});
        }
        return pairs;
    }

private:
    // Both ends are positions in the sorted `vertices_`, not pin indices. On a tie the link
    // offered first stays.
    struct Link {
        int inside = none;
        int outside = none;
        int32_t length = far_away;

        void offer(const Link& other)
        {
            if (other.length < length)
                *this = other;
        }
    };

    struct Vertex {
        SrNetPin pin;
        int index = 0;
        bool in_tree = false;
        /// The nearest outside pin that this one saw when it last looked.
        Link nearest{};
    };

    void join_with_group(int joining)
    {
        vertices_[joining].in_tree = true;
        for (Vertex& vertex : vertices_)
            vertex.in_tree |= vertex.pin.is_joined_to(vertices_[joining].pin);
    }

    void find_best_link()
    {
        best_ = {};
        for (int at = 0; at < std::ssize(vertices_); ++at) {
            // A reference, so that the offer below sees the link that `look_outwards` has just
            // renewed.
            const Link& nearest = vertices_[at].nearest;
            if (!vertices_[at].in_tree || (nearest.outside != none && nearest.length > best_.length))
                continue;
            if (nearest.outside == none || vertices_[nearest.outside].in_tree) {
                look_outwards(at);
                // With `best_` still empty no pin was too far to consider, so none is left
                // outside, and `build` ends.
                if (best_.outside == none)
                    return;
            }
            best_.offer(nearest);
        }
    }

    void look_outwards(int from)
    {
        Vertex& vertex = vertices_[from];
        vertex.nearest = {};
        for (const int step : {-1, 1}) {
            for (int to = from + step; to >= 0 && to < std::ssize(vertices_); to += step) {
                const Vertex& other = vertices_[to];
                if (other.in_tree)
                    continue;
                // Pins further along are at least as far in x, and no link is shorter than its
                // span in x: with a best of 300, a pin 301 away in x ends this direction.
                if (span(vertex.pin.at, other.pin.at).x > best_.length)
                    break;
                const Link link{from, to, distance(vertex.pin, other.pin)};
                vertex.nearest.offer(link);
                best_.offer(link);
            }
        }
    }

    static int32_t distance(const SrNetPin& a, const SrNetPin& b)
    {
        // The penalty only weighs links against each other: pins 1000 apart in x and 500 in y, on
        // opposite sides, count as 201500.
        const bool opposite = a.layer != every_layer && !b.is_on(a.layer);
        return rectilinear_length(a.at, b.at) + (opposite ? opposite_sides_penalty : 0);
    }

    std::vector<Vertex> vertices_;
    Link best_;
};

} // namespace

std::vector<PinPair> net_spanning_tree(const SrBoard& board, int net)
{
    // `build` starts from vertex 0, so it needs at least one pin.
    if (board.net(net).pins.size() < 2)
        return {};
    return TreeBuilder{board.net(net)}.build(net);
}

} // namespace tessel::ripup
