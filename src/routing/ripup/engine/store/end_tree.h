// A two-dimensional tree that finds what lies at a track's end, give or take a few thou.
#pragma once

#include "routing/ripup/engine/records.h"

namespace tessel::ripup {

class SrEndTree {
public:
    void insert(Point at, int layer, int value);
    /// The value of the first node, in the tree's order, that is near the point and on its layer.
    std::optional<int> search(Point at, int layer) const;

private:
    static constexpr int no_node = -1;

    struct Node {
        Point at;
        int layer = every_layer;
        int value = 0;
        bool splits_by_x = false;
        int left = no_node;
        int right = no_node;

        bool has_on_left(Point p) const { return splits_by_x ? p.x < at.x : p.y < at.y; }
    };

    std::vector<Node> nodes_;
};

} // namespace tessel::ripup
