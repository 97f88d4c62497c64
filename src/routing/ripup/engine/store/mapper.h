// The spatial index of everything that copper must keep clear of: pads, tracks, vias and the board's edge.
// The queries stay in this header, so that each is inlined with the tests that its caller hands it: the
// move check asks one for every move that the pin maps leave to it.
#pragma once

#include "routing/ripup/engine/memory_usage.h"
#include "routing/ripup/engine/records.h"
#include "routing/ripup/engine/store/bucket_index.h"
#include "routing/ripup/engine/store/mapper_object.h"
#include "routing/ripup/engine/store/quadtree_order.h"
#include "routing/ripup/engine/store/shape.h"
#include "routing/ripup/engine/store/window_cache.h"

#include <optional>

namespace tessel::ripup {

/// A tree keyed in turn on the four sides of the objects' boxes. Objects are hidden, never removed, so a
/// ripped route comes back with one call; compaction builds a fresh tree. The tree sets the order in which a
/// query meets the objects, or a quadtree of the window cached, where that keeps within its bytes; buckets
/// and the cache's squares find them.
class Mapper {
public:
    void mapper_init();

    /// Objects are numbered in the order in which they are added.
    int object_count() const { return static_cast<int>(nodes_.size()); }
    ObjectRange objects_since(int first) const { return {first, object_count() - first}; }
    void mapper_add_box(int layer, Owner owner, const Box& box);
    void mapper_add_round(int layer, Owner owner, Point centre, int32_t radius);
    void mapper_add_line(int layer, Owner owner, Point from, Point to, int32_t width);
    /// Objects of a route also take the slot that it has now.
    void mapper_set_hidden(ObjectRange objects, bool hidden, int route = 0);

    void mapper_set_clearance(int32_t clearance)
    {
        clearance_ = clearance;
        filter_reach_ = WindowCache::Sides{-clearance, -clearance, clearance, clearance};
    }
    int32_t clearance() const { return clearance_; }

    /// Offers `matters` each object within the clearance of the shape once, and `stop` each that it
    /// accepts, until `stop` returns true. Returns whether it did. The objects come in the order in which a
    /// walk meets them: down the quadtree of the window cached, where the query lies within the cache and
    /// that tree keeps within its bytes, and else down the mapper's tree. The routes that a move crosses
    /// are listed in that order.
    template <typename Matters, typename Stop>
    bool find(int layer, const Shape& shape, Matters&& matters, Stop&& stop) const
    {
        if (const std::optional<bool> found = find_in_window(layer, shape, matters, stop))
            return *found;
        return std::ranges::any_of(overlapping(WindowCache::box_of(filter_of(shape))), [&](int node) {
            const MapperObject& object = nodes_[node].object;
            return on_layer(object, layer) && matters(object) &&
                   shapes_clash(object.shape, shape, clearance_) && stop(object);
        });
    }

    /// As `find`, but only where the window cache covers the query: nothing where it does not. Reads no
    /// scratch, so that another thread may ask while the objects stay as they are.
    template <typename Matters, typename Stop>
    std::optional<bool> find_in_window(int layer, const Shape& shape, Matters&& matters, Stop&& stop) const
    {
        if (!WindowCache::has_own_bit(layer))
            return std::nullopt;
        return cache_.find_in_order(filter_of(shape), WindowCache::layer_bits(layer),
                                    [&](const WindowCache::Entry& entry) {
                                        const MapperObject object = object_of(entry);
                                        return matters(object) && clashes(entry, shape) && stop(object);
                                    });
    }

    /// As `find_in_window`, but the objects come in the order in which the cache's squares hold them, and an
    /// object may come more than once: `matters` and `stop` are also told the object's place in the order
    /// of `find`.
    template <typename Matters, typename Stop>
    std::optional<bool> find_in_window_in_any_order(int layer, const Shape& shape, Matters&& matters,
                                                    Stop&& stop) const
    {
        if (!WindowCache::has_own_bit(layer))
            return std::nullopt;
        return cache_.find(filter_of(shape), WindowCache::layer_bits(layer),
                           [&](const WindowCache::Entry& entry) {
                               const MapperObject object = object_of(entry);
                               const uint32_t place = cache_.place_of(entry);
                               return matters(object, place) && clashes(entry, shape) && stop(object, place);
                           });
    }

    /// Whether any object that `matters` is within the clearance of a round spot through all layers.
    template <typename Matters>
    bool mapper_find_round(Point centre, int32_t radius, Matters&& matters) const
    {
        const Shape round = Shape::of_round(centre, radius);
        return find_any(every_layer, round, matters,
                        [&](const WindowCache::Entry& entry) { return clashes_with_round(entry, round); });
    }

    /// As `mapper_find_round`, but only where the window cache covers the spot: nothing where it does not.
    /// Reads no scratch, as `find_in_window`.
    template <typename Matters>
    std::optional<bool> mapper_find_round_in_window(Point centre, int32_t radius, Matters&& matters) const
    {
        const Shape round = Shape::of_round(centre, radius);
        return cache_.find(WindowCache::sides_of(round.box) + filter_reach_,
                           WindowCache::layer_bits(every_layer), [&](const WindowCache::Entry& entry) {
                               return matters(object_of(entry)) && clashes_with_round(entry, round);
                           });
    }

    /// Whether anything but its own copper is within the clearance of a track segment.
    bool mapper_find_line(int layer, Point from, Point to, int32_t width, const OwnCopper& own) const;

    /// Speeds up the queries inside the surroundings until the objects next change, and has them meet the
    /// objects in the order of a walk down a quadtree of the window, which lies within the surroundings.
    /// Returns the objects of the surroundings, in the order of a walk down the tree.
    std::span<const WindowCache::Entry> mapper_cache_window(const Box& surroundings, const Box& window)
    {
        const std::span<const WindowCache::Entry> objects = mapper_gather_window(surroundings, window);
        mapper_build_window();
        return objects;
    }
    std::span<const WindowCache::Entry> mapper_cache_window(const Box& window)
    {
        return mapper_cache_window(window, window);
    }
    /// The two halves of `mapper_cache_window`. Between them nothing else may be asked of the mapper, nor
    /// anything changed in it, and the objects gathered may only be read: so the cache can be built on
    /// another thread while the caller goes on.
    std::span<const WindowCache::Entry> mapper_gather_window(const Box& surroundings, const Box& window);
    std::span<const WindowCache::Entry> mapper_gather_window(const Box& window)
    {
        return mapper_gather_window(window, window);
    }
    bool mapper_window_unbuilt() const { return unbuilt_.has_value(); }
    void mapper_build_window();
    /// The parts of `mapper_build_window`. The first two may run on two threads at once, each reading only
    /// the objects gathered: the order in which the queries are to meet them, and the cache's squares. Then
    /// the third puts them together, once both are done. Only for a window gathered and yet to be built.
    void mapper_order_window();
    void mapper_square_window();
    void mapper_end_window();
    bool mapper_caches_window(const Box& window) const { return cache_.is_of(window); }
    /// Changes whenever an object is added, hidden or shown, so that what was learnt of the objects can be
    /// known to hold still.
    uint64_t generation() const { return generation_; }
    void mapper_cache_off() { cache_.drop(); }
    const MapperObject& object(int node) const { return nodes_[node].object; }

    /// Tells apart each time that a mapper is made afresh, which numbers its objects anew: no two mappers
    /// share one.
    uint64_t builds() const { return builds_.value; }
    /// An object that was shown, as it is when added, or hidden.
    struct Change {
        int node = 0;
        bool shown = false;
    };
    /// Every object shown or hidden since the mapper was last made afresh, in turn, so that what was learnt
    /// of the objects can be brought up to date: each as `change_of` reads it.
    std::span<const int> changes() const { return changes_; }
    static Change change_of(int change)
    {
        return change >= 0 ? Change{change, true} : Change{~change, false};
    }
    const WindowCache::Entry& entry(int node) const { return entries_[node]; }
    /// A box around all the visible objects; empty when there are none.
    Box extent() const;
    /// Offers the entry of each visible object whose box overlaps the area once, in no particular order.
    template <typename Visit>
    void for_each_entry_overlapping(const Box& area, Visit&& visit) const
    {
        buckets_.for_each_overlapping(area, [&](int node) { visit(entries_[node]); });
    }

    MemoryUsage mapper_statistics() const;

    /// The visible objects whose boxes overlap the filter, in the order of a walk down the tree; good until
    /// the next call. The second finds them by the walk itself.
    const std::vector<int>& overlapping(const Box& filter) const;
    const std::vector<int>& overlapping_by_walk(const Box& filter) const;

private:
    static constexpr int no_node = -1;
    enum Child { low, middle, high };

    struct MapperNode {
        MapperObject object;
        /// The side of this node's box by which it parts its subtrees: xmin, ymin, xmax or ymax.
        uint8_t key = 0;
        bool hidden = false;
        std::array<int, 3> children{no_node, no_node, no_node};

        /// Where a box lies against that side: across it in the middle; wholly below a least side low and
        /// wholly above it high; and the other way round about a greatest side, which a box wholly above
        /// lies beyond as a box below a least side does.
        Child place_of(const Box& box) const;
    };

    /// A node's way down from the root, two bits a level, so that comparing two of them tells which one a
    /// walk meets first: a node before its subtrees, and those in the order low, high, middle.
    using TreePath = std::array<uint64_t, 4>;
    static constexpr int deepest_path = 4 * 32;

    /// The shape's box grown by the clearance.
    WindowCache::Sides filter_of(const Shape& shape) const
    {
        return WindowCache::sides_of(shape.box) + filter_reach_;
    }
    static bool on_layer(const MapperObject& object, int layer)
    {
        return object.layer == layer || object.layer == every_layer || layer == every_layer;
    }

    /// Whether any object that `matters` is within the clearance of the shape, in whatever order they are
    /// met; `clash` tests an entry of the window cache against the shape.
    template <typename Matters, typename Clash>
    bool find_any(int layer, const Shape& shape, Matters&& matters, Clash&& clash) const
    {
        const WindowCache::Sides filter = filter_of(shape);
        if (WindowCache::has_own_bit(layer)) {
            const std::optional<bool> found =
                cache_.find(filter, WindowCache::layer_bits(layer), [&](const WindowCache::Entry& entry) {
                    return matters(object_of(entry)) && clash(entry);
                });
            if (found)
                return *found;
        }
        return std::ranges::any_of(overlapping(WindowCache::box_of(filter)), [&](int node) {
            const MapperObject& object = nodes_[node].object;
            return on_layer(object, layer) && matters(object) &&
                   shapes_clash(object.shape, shape, clearance_);
        });
    }

    void add(const MapperObject& object);
    WindowCache::Entry entry_of(int node) const;

    /// As `shapes_clash` with the entry's object, which only a slanting line needs to be looked up for. The
    /// most common pair, two boxes, is settled first. Out of line: in a query's loop it would cost the loop
    /// more than the call.
    bool clashes(const WindowCache::Entry& entry, const Shape& shape) const;
    /// As `clashes` with a round shape, which the via checks ask about pads, tracks and vias.
    bool clashes_with_round(const WindowCache::Entry& entry, const Shape& spot) const
    {
        using Form = WindowCache::Entry::Form;
        if (entry.form == Form::box || entry.form == Form::upright_line)
            return boxes_clash(entry.box, {spot.from, spot.from}, clearance_ + spot.width / 2);
        if (entry.form == Form::round)
            return shorter_than(entry.box.centre() - spot.from,
                                clearance_ + (entry.box.width() + spot.width) / 2);
        return clashes_otherwise(entry, spot);
    }
    bool clashes_otherwise(const WindowCache::Entry& entry, const Shape& shape) const;

    /// A round shape is what its box says.
    static Shape round_of(const Box& box)
    {
        return {box, Shape::Kind::round, box.centre(), box.centre(), box.width()};
    }

    /// The object of an entry, made of what the entry holds. Only what it lacks, a line's ends and width and
    /// the layer, is read from the node, and so only where the query's tests ask for it.
    MapperObject object_of(const WindowCache::Entry& entry) const
    {
        using enum WindowCache::Entry::Form;
        const MapperObject& stored = nodes_[entry.node].object;
        const Shape shape =
            entry.form == box ? Shape::of_box(entry.box)
            : entry.form == round
                ? round_of(entry.box)
                : Shape{entry.box, entry.form == upright_line ? Shape::Kind::box : Shape::Kind::line,
                        stored.shape.from, stored.shape.to, stored.shape.width};
        return {shape, stored.layer, entry.owner()};
    }
    /// Brings the walk order up to the objects added since it was last known.
    void rank_added() const;

    std::vector<MapperNode> nodes_;
    std::vector<TreePath> paths_;
    /// Each node's entry in a window's cache, made when the node is added.
    std::vector<WindowCache::Entry> entries_;
    /// Whether some node lies too deep for its path, so that only the walk gives the order.
    bool too_deep_ = false;
    BucketIndex buckets_;
    /// On a cache line of its own and those after it, away from the scratch that a query writes: another
    /// thread may query the window cache meanwhile.
    alignas(64) uint64_t generation_ = 0;
    static uint64_t new_build();
    /// A copy of the mapper goes its own way, so it counts as made afresh.
    struct Build {
        uint64_t value = new_build();

        Build() = default;
        Build(const Build&) {}
        Build& operator=(const Build&)
        {
            value = new_build();
            return *this;
        }
    };
    Build builds_;
    std::vector<int> changes_;
    int32_t clearance_ = 0;
    /// What grows a box's sides by the clearance.
    WindowCache::Sides filter_reach_{};
    WindowCache cache_;
    /// The window whose objects have been gathered for the cache, which is yet to be built.
    std::optional<Box> unbuilt_;
    /// The objects of a window's cache, in the first places of a buffer that only grows, so that they are
    /// copied in without a look at its size each time, and the order in which the queries meet them.
    struct WindowObjects {
        std::vector<WindowCache::Entry> buffer;
        size_t count = 0;
        /// The window whose quadtree sets the order, where it keeps within its bytes.
        Box ordered_by;
        /// Whether the window's quadtree was laid out, and whether it kept within its bytes.
        bool laid_out = false;
        bool by_quadtree = false;
        /// Each object's place in the walk of that tree, until the cache takes them.
        std::vector<uint32_t> places;

        std::span<const WindowCache::Entry> all() const { return {buffer.data(), count}; }
    };
    WindowObjects window_objects_;
    /// Caches of windows left earlier, kept while the objects stay as they are: the searches of a connection
    /// come back to the windows of its candidate pairs of ends in turn.
    struct KeptWindow {
        WindowCache cache;
        WindowObjects objects;
        uint64_t used = 0;
    };
    static constexpr int kept_windows = 4;
    std::array<KeptWindow, kept_windows> kept_;
    uint64_t windows_cached_ = 0;
    /// No window larger than the smallest whose quadtree ever took more than its bytes has its hits put in
    /// that tree's order, until the mapper is made afresh.
    int64_t smallest_overflowed_ = no_overflow;
    static constexpr int64_t no_overflow = 0x7FFFFFFF;
    QuadtreeOrder quadtree_;
    /// Whether the order in which a cache's objects are met is the one that a build now would give.
    bool order_holds(const WindowObjects& objects) const;
    void drop_windows();
    alignas(64) mutable std::vector<int> pending_;
    mutable std::vector<int> overlapping_;
    /// Every node, hidden or not, in the order of a walk, and each node's place in it. An added node slots in
    /// between the others without moving them, so the order only takes in the nodes added since.
    mutable std::vector<int> walk_;
    /// Each node's place in `walk_`.
    mutable std::vector<uint32_t> ranks_;
    mutable std::vector<int> added_;
    mutable std::vector<uint32_t> found_ranks_;
    mutable std::vector<uint64_t> found_bits_;
};

} // namespace tessel::ripup
