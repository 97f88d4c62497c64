/*
 * Stores lists of drawing items, and holds the point and text placement forms that other codecs
 * use as well. An item is a head of kind, size index, flags and net code, then a body whose shape
 * hangs on the kind; a byte of 255 closes the list. `write_body` and `read_body` have to agree
 * kind by kind, since a body carries no length by which a reader could skip it.
 */
#include "database/files/item_codec.h"

#include "database/files/fields.h"
#include "database/stored_range.h"

#include <algorithm>
#include <limits>

namespace tessel {

namespace {

constexpr int end_of_list = 255;
constexpr size_t point_size = 8;

Point within_stored_range(Point point)
{
    return {std::clamp(point.x, -max_stored_coordinate, max_stored_coordinate),
            std::clamp(point.y, -max_stored_coordinate, max_stored_coordinate)};
}

void write_body(BlockWriter& out, const Item& item)
{
    switch (item.kind) {
    case ItemKind::circle:
        write_point(out, item.centre());
        out.put_coordinate(item.radius());
        break;
    case ItemKind::text:
        write_point(out, item.position());
        out.put_i16(item.rotation);
        out.put_size(item.height);
        out.put_str(item.text);
        break;
    case ItemKind::part_label:
        write_text_placements(out, item.placements);
        out.put_str(item.text);
        break;
    case ItemKind::unused:
        break;
    default:
        // Fills are counted in lines of two points each, other kinds in points: 3 lines store a
        // count of 3 and then 6 points. On an arc track each point is followed by its bulge.
        out.put_count16(is_fill(item.kind) ? item.line_count() : item.point_count());
        for (int index = 0; index < item.point_count(); ++index) {
            write_point(out, item.points[index]);
            if (item.kind == ItemKind::arc_track)
                out.put_coordinate(item.bulge(index));
        }
    }
}

void read_circle(ByteCursor& in, Item& item)
{
    const Point centre = read_point(in);
    const int32_t radius = in.checked(in.get_i32(), 0, max_stored_coordinate, "circle radius");
    // A circle is held as a point on its rim and its centre: centre 100, 200 with radius 50 gives
    // 150, 200 and 100, 200.
    item.points = {centre + Point{radius, 0}, centre};
}

void read_points(ByteCursor& in, Item& item)
{
    // The count is turned into points before the test, so a fill of 3 lines needs 6 * 8 = 48
    // bytes. For an arc track, whose points take 12 bytes each with the bulge, the test is only a
    // lower bound.
    const int count = in.checked_count(in.get_i16() * (is_fill(item.kind) ? 2 : 1), point_size);
    item.points.reserve(count);
    for (int index = 0; index < count; ++index) {
        const Point point = read_point(in);
        item.append_point(point, item.kind == ItemKind::arc_track ? in.get_coordinate() : 0);
    }
}

void read_body(ByteCursor& in, Item& item)
{
    switch (item.kind) {
    case ItemKind::circle:
        read_circle(in, item);
        break;
    case ItemKind::text:
        item.points = {read_point(in)};
        item.rotation = in.get_i16();
        item.height = in.get_size();
        item.text = in.get_str();
        break;
    case ItemKind::part_label:
        item.placements = read_text_placements(in);
        item.text = in.get_str();
        break;
    case ItemKind::unused:
        break;
    default:
        read_points(in, item);
    }
}

} // namespace

void item_list_write(BlockWriter& out, std::span<const Item> list)
{
    for (const Item& item : list) {
        out.put_u8(static_cast<int>(item.kind));
        out.put_u8(low_nibble(item.size_index));
        // Bits from the lowest up, in the order `item_list_read` takes them: fixed and not routed
        // give 1 + 4 = 5.
        out.put_i16(flag_word({item.fixed, item.area, item.not_routed}));
        // Cut down to the bits that an item has, a higher code would come back as another net's.
        out.put_i16(item.net_code <= max_net_code ? item.net_code : 0);
        write_body(out, item);
    }
    out.put_u8(end_of_list);
}

ItemList item_list_read(ByteCursor& in, StoredFlags flags)
{
    ItemList list;
    // A failed cursor yields 0 and not 255, so without the test of `failed` the loop would not
    // end. The end byte is compared whole, before the kind is cut to its low four bits, where 255
    // would become 15.
    for (int kind = in.get_u8(); kind != end_of_list && !in.failed(); kind = in.get_u8()) {
        Item item;
        item.kind = static_cast<ItemKind>(low_nibble(kind));
        item.size_index = low_nibble(in.get_u8());
        const int stored_flags = in.get_i16();
        item.fixed = bit(stored_flags, 0);
        item.area = bit(stored_flags, 1);
        item.not_routed = bit(stored_flags, 2);
        item.net_code = in.get_i16() & max_net_code;
        if (flags == StoredFlags::ignore)
            item_mark_new(item);
        read_body(in, item);
        // An item without points shows nothing and could never be picked again.
        if (!item.points.empty() || item.kind == ItemKind::part_label)
            list.push_back(std::move(item));
    }
    return list;
}

bool item_fits_file(const Item& item)
{
    // Writes the body to a throwaway block, so the limits tested are just those of real writing.
    // The head is not part of it.
    BlockWriter trial;
    write_body(trial, item);
    return static_cast<bool>(trial.status());
}

void write_text_placements(BlockWriter& out, const TextPlacements& placements)
{
    for (const TextPlacement& placement : placements) {
        write_short_point(out, placement.position);
        out.put_i16(placement.height & max_placement_height);
        out.put_i16(placement.rotation);
        out.put_i16(placement.flag);
    }
}

TextPlacements read_text_placements(ByteCursor& in)
{
    TextPlacements placements;
    // No count is stored: the size of `TextPlacements` sets how many follow.
    for (TextPlacement& placement : placements)
        placement = {read_short_point(in), in.get_i16() & max_placement_height, in.get_i16(),
                     bit(in.get_i16(), 0)};
    return placements;
}

void write_point(BlockWriter& out, Point point)
{
    out.put_coordinate(point.x);
    out.put_coordinate(point.y);
}

void write_short_point(BlockWriter& out, Point point)
{
    using Short = std::numeric_limits<int16_t>;
    // Limits instead of wrapping: 40000 is stored as 32767.
    for (const int32_t coordinate : {point.x, point.y})
        out.put_i16(std::clamp<int32_t>(coordinate, Short::min(), Short::max()));
}

void write_view_point(BlockWriter& out, Point point)
{
    write_point(out, within_stored_range(point));
}

Point read_point(ByteCursor& in)
{
    // x is read before y because a braced list is evaluated from left to right; the arguments of a
    // plain call have no such order.
    return {in.get_coordinate(), in.get_coordinate()};
}

Point read_view_point(ByteCursor& in)
{
    // Read as plain integers and then limited, so a view outside the range does not fail the file,
    // as it would with `read_point`.
    return within_stored_range({in.get_i32(), in.get_i32()});
}

Point read_short_point(ByteCursor& in)
{
    return {in.get_i16(), in.get_i16()};
}

} // namespace tessel
