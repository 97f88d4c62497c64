/*
 * Stores points in a binary tree whose levels split by y and x in turn, and looks them up within a
 * square window. The first match in the tree's order is returned, which need not be the nearest.
 */
#include "routing/ripup/engine/store/end_tree.h"

#include "routing/ripup/engine/allocation.h"

namespace tessel::ripup {
namespace {

constexpr int32_t tolerance = 4;

} // namespace

void SrEndTree::insert(Point at, int layer, int value)
{
    const int added = static_cast<int>(nodes_.size());
    sr_append(nodes_, Checkpoint::end_tree, Node{at, layer, value});
    // The first node is the root and skips the loop. The node is appended beforehand because
    // `parent` and `child` refer into `nodes_`, which must not grow meanwhile.
    for (int index = 0; index != added;) {
        Node& parent = nodes_[index];
        int& child = parent.has_on_left(at) ? parent.left : parent.right;
        if (child == no_node) {
            child = added;
            nodes_.back().splits_by_x = !parent.splits_by_x;
        }
        index = child;
    }
}

std::optional<int> SrEndTree::search(Point at, int layer) const
{
    const Box window = Box{at, at}.grown(tolerance);
    // The lines of a copper fill arrive sorted and make the tree far too deep for recursion.
    std::vector<int> ancestors;
    int next = nodes_.empty() ? no_node : 0;
    while (next != no_node || !ancestors.empty()) {
        if (next != no_node) {
            ancestors.push_back(next);
            // Points level with a node go right, so the left side matters only if the window
            // starts strictly before it.
            next = nodes_[next].has_on_left(window.low) ? nodes_[next].left : no_node;
            continue;
        }
        const Node& node = nodes_[ancestors.back()];
        ancestors.pop_back();
        if (window.contains(node.at) &&
            (node.layer == layer || node.layer == every_layer || layer == every_layer))
            return node.value;
        next = node.has_on_left(window.high) ? no_node : node.right;
    }
    return std::nullopt;
}

} // namespace tessel::ripup
