/*
 * Holds the board's shapes as nodes of a tree with three children and finds those that overlap an
 * area or clash with a shape. Buckets find the candidates quickly but in no order, so each node's
 * path in the tree is turned into a rank that restores the order of a tree walk. Windows of
 * entries are gathered from such queries, then laid out and built in separate steps, and a few are
 * kept for reuse. Any added, hidden or shown object drops them all. The node number indexes
 * `nodes_`, `paths_`, `ranks_` and `entries_` alike.
 */
#include "routing/ripup/engine/store/mapper.h"

#include "platform/text.h"
#include "routing/ripup/engine/allocation.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <numeric>

namespace tessel::ripup {
namespace {

constexpr int key_count = 4;
/// The key of the first object, which is the root. The tree is walked as if it hung below a node of the far
/// right edge, keyed on left sides, whose low side all the objects take: so the root is keyed on bottoms.
constexpr uint8_t root_key = 1;
// Only a unit for the byte counts that are reported.
constexpr size_t nodes_per_block = 512;
constexpr size_t most_nodes = 0x80000;

} // namespace

// Keys 0 to 3 stand for the left, bottom, right and top side of the node's box. A box that crosses
// or touches that side goes to the middle. For the right and top sides, low and high change
// places: against a right side at 100, a box from 10 to 90 is high, one from 120 to 150 is low and
// one from 90 to 110 is middle.
Mapper::Child Mapper::MapperNode::place_of(const Box& box) const
{
    const auto axis = key % 2 == 0 ? &Point::x : &Point::y;
    const bool least = key < 2;
    const int32_t side = (least ? object.shape.box.low : object.shape.box.high).*axis;
    if (box.high.*axis < side)
        return least ? low : high;
    return side < box.low.*axis ? (least ? high : low) : middle;
}

void Mapper::mapper_init()
{
    nodes_ = std::vector<MapperNode>{};
    paths_ = {};
    entries_ = {};
    walk_ = {};
    ranks_ = {};
    too_deep_ = false;
    buckets_.clear();
    cache_ = {};
    unbuilt_.reset();
    kept_ = {};
    smallest_overflowed_ = no_overflow;
    // The generation goes on counting where the rest is reset, so that a number noted before the
    // reset doesn't come up again for the new contents.
    ++generation_;
    builds_ = {};
    changes_ = {};
}

void Mapper::mapper_add_box(int layer, Owner owner, const Box& box)
{
    add({Shape::of_box(box), layer, owner});
}

void Mapper::mapper_add_round(int layer, Owner owner, Point centre, int32_t radius)
{
    add({Shape::of_round(centre, radius), layer, owner});
}

void Mapper::mapper_add_line(int layer, Owner owner, Point from, Point to, int32_t width)
{
    add({Shape::of_line(from, to, width), layer, owner});
}

void Mapper::add(const MapperObject& object)
{
    // The limit is tested before anything changes, so a refused object leaves the mapper as it
    // was.
    if (nodes_.size() == most_nodes)
        throw SrOutOfMemory{SrOutOfMemory::mapper_nodes, nodes_per_block * sizeof(MapperNode)};
    drop_windows();
    ++generation_;

    const int added = object_count();
    // Key 0 is provisional except for the root; the node gets its real key once its parent is
    // known.
    sr_append(nodes_, Checkpoint::mapper_block, MapperNode{object, added == 0 ? root_key : uint8_t{0}});
    TreePath path{};
    int depth = 0;
    for (int at = 0; at != added; ++depth) {
        MapperNode& parent = nodes_[at];
        const Child place = parent.place_of(object.shape.box);
        int& child = parent.children[place];
        if (child == no_node) {
            child = added;
            nodes_.back().key = static_cast<uint8_t>((parent.key + 1) % key_count);
        }
        if (depth < deepest_path) {
            // Two bits a level, from the top of the word down, so that comparing paths as numbers
            // gives the walk's order: low, high, then middle. Low followed by middle gives 01 11
            // and then zeros. A parent's path ends in zeros where its children have digits, so the
            // parent comes first.
            const uint64_t digit = place == low ? 1 : place == high ? 2 : 3;
            path[depth / 32] |= digit << (62 - 2 * (depth % 32));
        }
        at = child;
    }
    // Levels past the last digit are not recorded, and two deep nodes could then have equal paths.
    // From then until `mapper_init`, queries walk the tree instead.
    too_deep_ = too_deep_ || depth > deepest_path;
    sr_append(paths_, Checkpoint::mapper_block, path);
    // A placeholder until `rank_added` gives the real rank.
    sr_append(ranks_, Checkpoint::mapper_block, 0U);
    sr_append(entries_, Checkpoint::mapper_block, entry_of(added));
    buckets_.add(object.shape.box);
    sr_append(changes_, Checkpoint::mapper_block, added);
}

// Hiding leaves the node in the tree, since others hang below it, so paths and ranks stay valid.
void Mapper::mapper_set_hidden(ObjectRange objects, bool hidden, int route)
{
    drop_windows();
    ++generation_;
    for (int at = objects.first; at != objects.first + objects.count; ++at) {
        MapperNode& node = nodes_[at];
        // A hidden node is noted as its complement, which is negative even for node 0: hiding 5
        // notes -6, showing it notes 5. Objects already in the wanted state are not noted.
        if (node.hidden != hidden)
            changes_.push_back(hidden ? ~at : at);
        node.hidden = hidden;
        buckets_.set_hidden(at, hidden, node.object.shape.box);
        // The route's slot is held in both the node and its entry, and the two must agree.
        if (node.object.owner.kind == Owner::Kind::route)
            node.object.owner.index = entries_[at].owner_index = route;
    }
}

uint64_t Mapper::new_build()
{
    // Shared by all mappers and atomic, so that no two builds get the same number, even across
    // threads. The first is 1.
    static std::atomic<uint64_t> builds{0};
    return ++builds;
}

Box Mapper::extent() const
{
    std::optional<Box> extent;
    for (const MapperNode& node : nodes_)
        if (!node.hidden)
            extent = extent ? extent->including(node.object.shape.box) : node.object.shape.box;
    // With nothing shown, the high corner lies below the low one, which marks the box as empty.
    return extent.value_or(Box{{0, 0}, {-1, -1}});
}

// Brings `walk_`, the nodes in walk order, and `ranks_`, its inverse, up to date with the nodes
// added since the last query. Nodes are never taken out, so equal sizes mean there is nothing to
// do.
void Mapper::rank_added() const
{
    if (walk_.size() == nodes_.size())
        return;
    const auto walk_first = [&](int a, int b) { return paths_[a] < paths_[b]; };
    added_.resize(nodes_.size() - walk_.size());
    std::iota(added_.begin(), added_.end(), static_cast<int>(walk_.size()));
    std::ranges::sort(added_, walk_first);
    // Few nodes come at a time, so each finds its place by halving, from the last one back.
    const size_t known = walk_.size();
    walk_.resize(nodes_.size());
    auto end = walk_.begin() + static_cast<std::ptrdiff_t>(known);
    for (auto node = added_.rbegin(); node != added_.rend(); ++node) {
        const auto place = std::upper_bound(walk_.begin(), end, *node, walk_first);
        // The gap is as wide as the number of nodes still to be placed. With 0, 1 known and node 2
        // belonging between them, 1 moves up one place, 2 takes its place, and ranks are renewed
        // from 1 on.
        const auto moved = std::move_backward(place, end, end + (added_.rend() - node));
        *(moved - 1) = *node;
        end = place;
    }
    // The nodes before the first place taken keep theirs.
    for (auto rank = static_cast<size_t>(end - walk_.begin()); rank < walk_.size(); ++rank)
        ranks_[walk_[rank]] = static_cast<uint32_t>(rank);
}

// Gives the shown nodes whose boxes overlap the filter, in the tree's walk order. The result is a
// buffer of the mapper that the next query overwrites.
const std::vector<int>& Mapper::overlapping(const Box& filter) const
{
    if (too_deep_)
        return overlapping_by_walk(filter);
    // Must come before the buckets are asked, as the ranks of new nodes are not set until then.
    rank_added();
    found_ranks_.clear();
    buckets_.for_each_overlapping(
        filter, [&](int node) __attribute__((always_inline)) {
            sr_append(found_ranks_, Checkpoint::mapper_results, ranks_[node]);
        });
    overlapping_.clear();
    if (found_ranks_.empty())
        return overlapping_;
    const auto [least, most] = std::ranges::minmax(found_ranks_);
    const uint32_t first_word = least / 64;
    const uint32_t words = most / 64 - first_word + 1;
    // Three finds spread over 10 words are sorted, while three within 6 words are marked.
    if (words > 2 * found_ranks_.size()) {
        // Few finds spread far apart are put in order by sorting.
        std::ranges::sort(found_ranks_);
        for (const uint32_t rank : found_ranks_)
            sr_append(overlapping_, Checkpoint::mapper_results, walk_[rank]);
        return overlapping_;
    }
    // Many finds are put in order by marking their ranks and reading the marks back in turn.
    found_bits_.assign(words, 0);
    for (const uint32_t rank : found_ranks_)
        found_bits_[rank / 64 - first_word] |= uint64_t{1} << rank % 64;
    // Each find is offered once, so there are as many marks.
    sr_resize(overlapping_, found_ranks_.size(), Checkpoint::mapper_results);
    int* found = overlapping_.data();
    for (uint32_t word = 0; word < words; ++word)
        for (uint64_t bits = found_bits_[word]; bits != 0; bits &= bits - 1)
            *found++ = walk_[(first_word + word) * 64 + std::countr_zero(bits)];
    return overlapping_;
}

// The same result by walking the tree itself, with a stack of its own because the tree may be very
// deep.
const std::vector<int>& Mapper::overlapping_by_walk(const Box& filter) const
{
    overlapping_.clear();
    pending_.assign(nodes_.empty() ? 0 : 1, 0);
    while (!pending_.empty()) {
        const int at = pending_.back();
        pending_.pop_back();
        const MapperNode& node = nodes_[at];
        // A hidden node is left out of the result, but its subtrees are still searched.
        if (!node.hidden && node.object.shape.box.overlaps(filter))
            sr_append(overlapping_, Checkpoint::mapper_results, at);

        // The low subtree is walked first, then the high one and the middle one: the last pushed first.
        const Child place = node.place_of(filter);
        // A filter wholly on one side of the node's key can't meet anything on the other side. The
        // middle subtree crosses the key and is always searched.
        for (const Child child : {middle, high, low})
            if (node.children[child] != no_node && (place == middle || child == middle || child == place))
                pending_.push_back(node.children[child]);
    }
    return overlapping_;
}

WindowCache::Entry Mapper::entry_of(int node) const
{
    using enum WindowCache::Entry::Form;
    const MapperObject& object = nodes_[node].object;
    const auto form = [&] {
        switch (object.shape.kind) {
        case Shape::Kind::round:
            return round;
        case Shape::Kind::line:
            return slanting_line;
        case Shape::Kind::box:
            break;
        }
        // A box that still carries line ends or a width comes from an upright track.
        return object.shape.from == Point{} && object.shape.to == Point{} && object.shape.width == 0
                   ? box
                   : upright_line;
    }();
    return {
        object.shape.box,  node, object.owner.index, object.owner.net, WindowCache::layer_bits(object.layer),
        object.owner.kind, form};
}

// Settles the commonest pairs here and leaves the others to `clashes_otherwise`.
bool Mapper::clashes(const WindowCache::Entry& entry, const Shape& shape) const
{
    using enum WindowCache::Entry::Form;
    if (shape.kind == Shape::Kind::box) {
        if (entry.form == box || entry.form == upright_line)
            return boxes_clash(entry.box, shape.box, clearance_);
        // A via or a round pad beside a straight track: the next most common pair.
        if (entry.form == round) {
            // The round spot shrinks to its centre and the clearance grows by its radius: a spot
            // 60 wide at a clearance of 8 is tested as a point at 38.
            const Point centre = entry.box.centre();
            return boxes_clash(shape.box, {centre, centre}, clearance_ + entry.box.width() / 2);
        }
    }
    return clashes_otherwise(entry, shape);
}

bool Mapper::clashes_otherwise(const WindowCache::Entry& entry, const Shape& shape) const
{
    using enum WindowCache::Entry::Form;
    switch (entry.form) {
    case box:
    case upright_line:
        // The box is all that a test needs of either.
        if (shape.kind == Shape::Kind::round)
            return boxes_clash(entry.box, {shape.from, shape.from}, clearance_ + shape.width / 2);
        if (shape.kind == Shape::Kind::line)
            return box_clashes_with_line(entry.box, shape, clearance_);
        return shapes_clash(Shape::of_box(entry.box), shape, clearance_);
    case round: {
        const Point centre = entry.box.centre();
        if (shape.kind == Shape::Kind::box)
            return boxes_clash(shape.box, {centre, centre}, clearance_ + entry.box.width() / 2);
        // The centres must be at least the clearance and both radii apart: 58 for widths of 60 and
        // 40 at a clearance of 8.
        if (shape.kind == Shape::Kind::round)
            return shorter_than(centre - shape.from, clearance_ + (entry.box.width() + shape.width) / 2);
        // Between a round spot and a line the boxes decide.
        return true;
    }
    case slanting_line:
        break;
    }
    // An entry holds only the box of a slanting line, so its ends and width are read from the
    // node.
    return shapes_clash(nodes_[entry.node].object.shape, shape, clearance_);
}

bool Mapper::mapper_find_line(int layer, Point from, Point to, int32_t width, const OwnCopper& own) const
{
    const Shape line = Shape::of_line(from, to, width);
    // The first test passes over what `own` includes; the second tests the shapes themselves with
    // the clearance.
    return find_any(
        layer, line, [&](const MapperObject& object) { return !own.includes(object.owner); },
        [&](const WindowCache::Entry& entry) { return clashes(entry, line); });
}

void Mapper::drop_windows()
{
    cache_.drop();
    // A window gathered but not yet built is given up too, so a later `mapper_build_window` does
    // nothing until one is gathered again.
    unbuilt_.reset();
    for (KeptWindow& kept : kept_)
        kept.cache.drop();
}

// An order laid out by the quadtree lapses once a smaller window has overflowed: if a window of
// area 800 overflows, one of 900 laid out earlier must be gathered again. The tree's own order
// doesn't lapse this way.
bool Mapper::order_holds(const WindowObjects& objects) const
{
    const Box& window = objects.ordered_by;
    return !objects.by_quadtree || int64_t{window.width()} * window.height() <= smallest_overflowed_;
}

// Returns the entries around a window, from the current cache, from a kept one or from a fresh
// query. After a fresh query the cache is still unbuilt, and `mapper_build_window` has to follow.
std::span<const WindowCache::Entry> Mapper::mapper_gather_window(const Box& surroundings, const Box& window)
{
    const auto holds = [&](const WindowCache& cache, const WindowObjects& objects) {
        return cache.is_of(surroundings) && objects.ordered_by == window && order_holds(objects);
    };
    if (holds(cache_, window_objects_))
        return window_objects_.all();
    // The window in the cache takes the place of the one asked for, or else of the one unused longest, which
    // lends its buffers to the build.
    auto swapped =
        std::ranges::find_if(kept_, [&](const KeptWindow& kept) { return holds(kept.cache, kept.objects); });
    if (swapped == kept_.end())
        swapped = std::ranges::min_element(kept_, std::less{}, &KeptWindow::used);
    // The cache and its objects must change places together, as the one was built from the other.
    std::swap(cache_, swapped->cache);
    std::swap(window_objects_, swapped->objects);
    swapped->used = ++windows_cached_;
    if (holds(cache_, window_objects_))
        return window_objects_.all();
    // The old cache must not pass for valid while its entries are being overwritten.
    cache_.drop();
    const std::vector<int>& found = overlapping(surroundings);
    std::vector<WindowCache::Entry>& buffer = window_objects_.buffer;
    // The buffer grows at least twofold and never shrinks, so `count` says how many of its entries
    // are in use.
    if (buffer.size() < found.size())
        sr_resize(buffer, std::max(found.size(), 2 * buffer.size()), Checkpoint::window_items);
    WindowCache::Entry* const objects = buffer.data();
    for (size_t k = 0; k < found.size(); ++k)
        objects[k] = entries_[found[k]];
    window_objects_.count = found.size();
    window_objects_.ordered_by = window;
    unbuilt_ = surroundings;
    return window_objects_.all();
}

// The steps must run in this order: the first works out the places, the second builds the cache
// and the third hands it the places. Without a gathered window there is nothing to do.
void Mapper::mapper_build_window()
{
    if (!unbuilt_)
        return;
    mapper_order_window();
    mapper_square_window();
    mapper_end_window();
}

void Mapper::mapper_order_window()
{
    WindowObjects& objects = window_objects_;
    // A window that is larger than one whose quadtree once took too many bytes is not laid out, and the
    // tree's order holds.
    const Box& window = objects.ordered_by;
    objects.laid_out = int64_t{window.width()} * window.height() <= smallest_overflowed_;
    objects.by_quadtree = objects.laid_out && quadtree_.order(window, objects.all(), objects.places);
}

void Mapper::mapper_square_window()
{
    cache_.build(*unbuilt_, window_objects_.all());
}

void Mapper::mapper_end_window()
{
    WindowObjects& objects = window_objects_;
    // Laid out but without an order means that the quadtree overflowed. Only windows no larger
    // than the limit are tried, so this can lower the limit but never raise it.
    if (objects.laid_out && !objects.by_quadtree) {
        const Box& window = objects.ordered_by;
        smallest_overflowed_ = int64_t{window.width()} * window.height();
    }
    // Else the cache meets its entries in turn, as they were gathered in the tree's order.
    if (objects.by_quadtree)
        cache_.take_places(objects.places);
    unbuilt_.reset();
}

MemoryUsage Mapper::mapper_statistics() const
{
    // Rounded up to whole blocks: 513 nodes count as 2. The cache size covers the current window
    // only, without the kept ones.
    const size_t blocks = (nodes_.size() + nodes_per_block - 1) / nodes_per_block;
    const size_t lines = std::ranges::count(nodes_, Shape::Kind::line,
                                            [](const MapperNode& node) { return node.object.shape.kind; });
    // A slanting line is held in its node, so its bytes are a share of the blocks'.
    const size_t block_bytes = blocks * nodes_per_block * sizeof(MapperNode);
    return {strprintf("Mapper statistics :-\n  %5zu blocks  (%zu bytes)\n  %5zu lines   (%zu bytes)\n"
                      "  Qtree size %zu bytes\n\n",
                      blocks, block_bytes, lines, lines * sizeof(MapperNode), cache_.bytes()),
            block_bytes + cache_.bytes()};
}

} // namespace tessel::ripup
