/*
 * Builds items, edits their points and compares them. The builders for pads, tracks, circles and
 * texts go through one helper that sets the kind, size, net and points, then add what their kind
 * needs. The bulges of an arc track may be fewer than its points, so edits pad the list with zeros
 * before touching it and comparison treats a missing entry as zero. Indexes are not checked here;
 * callers must pass valid ones.
 */
#include "database/item.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tessel {

namespace {

Item make_item(ItemKind kind, int size_index, std::vector<Point> points, int net_code = 0)
{
    Item item;
    item.kind = kind;
    item.size_index = size_index;
    item.net_code = net_code;
    item.points = std::move(points);
    return item;
}

bool same_bulges(const Item& a, const Item& b)
{
    // Comparing up to the longer list makes an empty list equal to one of zeros, as both describe
    // straight segments.
    const auto stored = std::max(std::ssize(a.bulges), std::ssize(b.bulges));
    for (int index = 0; index < stored; ++index)
        if (a.bulge(index) != b.bulge(index))
            return false;
    return true;
}

} // namespace

void Item::set_bulge(int index, int32_t bulge)
{
    if (kind != ItemKind::arc_track)
        return;
    bulges.resize(points.size());
    bulges[index] = bulge;
}

void Item::append_point(Point point, int32_t bulge)
{
    insert_point(point_count(), point, bulge);
}

void Item::insert_point(int index, Point point, int32_t bulge)
{
    if (kind == ItemKind::arc_track) {
        // Padding must come before either insertion: with three points and no bulges, it makes
        // three zeros, and both lists then grow to four.
        bulges.resize(points.size());
        bulges.insert(bulges.begin() + index, bulge);
    }
    points.insert(points.begin() + index, point);
}

void Item::erase_point(int index)
{
    // The bulge list may end before this point, in which case there is no entry to remove.
    if (index < std::ssize(bulges))
        bulges.erase(bulges.begin() + index);
    points.erase(points.begin() + index);
}

int32_t Item::radius() const
{
    // Widening to 64 bits keeps the differences from overflowing; the sum is then capped at the
    // 32-bit maximum.
    const int64_t sum = std::abs(int64_t{rim().x} - centre().x) + std::abs(int64_t{rim().y} - centre().y);
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void Item::append_line(FillLine line)
{
    points.push_back(line.a);
    points.push_back(line.b);
}

bool Item::operator==(const Item& other) const
{
    return header() == other.header() && points == other.points && same_bulges(*this, other) &&
           text == other.text && height == other.height && rotation == other.rotation &&
           placements == other.placements;
}

Item make_pad(ItemKind kind, int size_index, Point at, int net_code)
{
    return make_item(kind, size_index, {at}, net_code);
}

Item make_via(Point at, int net_code)
{
    return make_pad(ItemKind::round_pad, via_size_index, at, net_code);
}

Item make_track(int size_index, std::vector<Point> points, int net_code)
{
    return make_item(ItemKind::track, size_index, std::move(points), net_code);
}

Item make_arc_track(int size_index, std::vector<Point> points, std::vector<int32_t> bulges, int net_code)
{
    Item item = make_item(ItemKind::arc_track, size_index, std::move(points), net_code);
    item.bulges = std::move(bulges);
    // Pads a short list with zeros and cuts a long one, leaving one bulge per point.
    item.bulges.resize(item.points.size());
    return item;
}

Item make_circle(int size_index, Point centre, int32_t radius)
{
    // The rim point goes first and level with the centre, so radius() gets the length back from
    // |dx| + |dy|.
    return make_item(ItemKind::circle, size_index, {centre + Point{radius, 0}, centre});
}

Item make_text(int size_index, Point at, int height, int rotation, std::string text)
{
    Item item = make_item(ItemKind::text, size_index, {at});
    item.height = height;
    item.rotation = rotation;
    item.text = std::move(text);
    return item;
}

Item make_part_label(int size_index, const TextPlacements& placements, std::string text)
{
    Item item = make_item(ItemKind::part_label, size_index, {});
    item.placements = placements;
    item.text = std::move(text);
    return item;
}

ItemList make_fill(int size_index, const std::vector<FillLine>& lines, int net_code)
{
    ItemList fill;
    for (const FillLine& line : lines) {
        // The limit counts lines, not points: 1100 lines give items of 511, 511 and 78. No lines
        // give an empty list.
        if (fill.empty() || fill.back().line_count() == max_item_points) {
            const ItemKind kind = fill.empty() ? ItemKind::fill_first : ItemKind::fill_continuation;
            fill.push_back(make_item(kind, size_index, {}, net_code));
        }
        fill.back().append_line(line);
    }
    return fill;
}

Item fill_line_as_track(const Item& fill, int line)
{
    Item track;
    // Copies the whole header, so the kind has to be set afterwards or the result would still be a
    // fill.
    track.header() = fill.header();
    track.kind = ItemKind::track;
    track.append_line(fill.line(line));
    return track;
}

void item_mark_new(ItemHeader& item)
{
    item.fixed = true;
    item.area = true;
    item.not_routed = false;
    item.net_code = 0;
}

Item marked_new(Item item)
{
    item_mark_new(item);
    return item;
}

bool is_via(const Item& item)
{
    return item.kind == ItemKind::round_pad && item.size_index == via_size_index && item.point_count() == 1;
}

} // namespace tessel
