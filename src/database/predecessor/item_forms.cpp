/*
 * Decodes packed item lists of both generations from a byte cursor into items. One loop reads a
 * two-byte head, hands the item to a body reader chosen by generation and place of use, and keeps
 * the item if it comes back with points or is a part label. A body reader therefore rejects an
 * item by leaving its points empty, but it must still consume the bytes that belong to it, since
 * nothing marks where the next head begins. The list readers at the end differ in the body readers
 * they pass and in what they do with part labels.
 */
#include "database/predecessor/item_forms.h"

#include "database/files/item_codec.h"
#include "database/predecessor/older_arc.h"
#include "database/predecessor/sections.h"

#include <algorithm>

namespace tessel::predecessor {

namespace {

constexpr size_t point_size = 4;
constexpr int unused_before_arc = 4;

// Indexed by the three kind bits of an older head, so the order is the stored numbering and each
// of the eight possible values has an entry.
constexpr std::array older_kinds{ItemKind::round_pad,
                                 ItemKind::round_finger_horizontal,
                                 ItemKind::round_finger_vertical,
                                 ItemKind::heat_relief,
                                 ItemKind::antipad,
                                 ItemKind::arc_track,
                                 ItemKind::circle,
                                 ItemKind::track};

/// An item with only its kind and size index, and the count that was stored with them.
struct Head {
    Item item;
    int count = 0;
};

Head read_head(ByteCursor& in, Generation generation)
{
    // From the top bit down the word holds the kind, four bits of size index and the count. An
    // older 0xE205 gives kind 7, a track, with size index 1 and count 5. The newer count is one
    // bit shorter, so there the same word gives kind 14, size index 2 and count 5.
    const int word = in.get_u16();
    const int count_bits = generation == Generation::older ? 9 : 8;
    const int kind = word >> (count_bits + 4);
    Head head{.count = word & ((1 << count_bits) - 1)};
    head.item.size_index = low_nibble(word >> count_bits);
    head.item.kind = generation == Generation::older ? older_kinds[kind] : static_cast<ItemKind>(kind);
    return head;
}

/// `read_body(item, count)` fills each item; one that it leaves empty is dropped.
template <class ReadBody>
ItemList read_list(ByteCursor& in, Generation generation, ReadBody read_body)
{
    ItemList list;
    while (!in.at_end()) {
        Head head = read_head(in, generation);
        read_body(head.item, head.count);
        if (!head.item.points.empty() || head.item.kind == ItemKind::part_label)
            list.push_back(std::move(head.item));
    }
    return list;
}

std::vector<Point> read_points(ByteCursor& in, int count)
{
    return read_records(in, count, point_size, read_short_point);
}

void read_arc_points(ByteCursor& in, Item& item, int count, Generation generation)
{
    for (int left = in.checked_count(count, point_size); left > 0; --left) {
        const Point point = read_short_point(in);
        // The last point of an older arc track has no bulge stored after it: three points take 16
        // bytes there and 18 in the newer form.
        const bool has_bulge = generation == Generation::newer || left > 1;
        item.append_point(point, has_bulge ? in.get_i16() : 0);
    }
}

TextPlacement read_placement(ByteCursor& in)
{
    constexpr int flag_bit = 15;
    const int word = in.get_u16();
    // Values in braces are evaluated from left to right, so the point is read before the number
    // that follows it.
    return {read_short_point(in), word & max_placement_height, in.get_i16(), bit(word, flag_bit)};
}

void read_newer_body(ByteCursor& in, Item& item, int count)
{
    item_mark_new(item);
    switch (item.kind) {
    case ItemKind::arc_track:
        read_arc_points(in, item, count, Generation::newer);
        break;
    // A circle is two points, whatever its count says.
    case ItemKind::circle:
        item.points = read_points(in, 2);
        break;
    // For texts and part labels the count is the length of the text, not a number of points.
    case ItemKind::text:
        item.points = {read_short_point(in)};
        item.height = in.get_i16();
        item.rotation = in.get_i16();
        item.text = in.get_field(count, count);
        break;
    case ItemKind::part_label:
        for (TextPlacement& placement : item.placements)
            placement = read_placement(in);
        item.text = in.get_field(count, count);
        break;
    case ItemKind::unused:
        break;
    default:
        // A fill counts pairs of points, so a count of 3 means 6 points.
        item.points = read_points(in, is_fill(item.kind) ? 2 * count : count);
    }
}

// For an older circle nothing is read and no points are set, so read_list drops it.
void read_older_body(ByteCursor& in, Item& item, int count)
{
    item_mark_new(item);
    if (item.kind == ItemKind::arc_track)
        read_arc_points(in, item, count, Generation::older);
    else if (item.kind != ItemKind::circle)
        item.points = read_points(in, count);
}

void read_older_text(ByteCursor& in, Item& item, int count)
{
    if (count == 0)
        return;
    // The count is in units of four bytes and covers the whole body: a count of 5 is 20 bytes, of
    // which the point takes 4, the height 2 and the text the remaining 14.
    read_within(in, count * point_size, [&](ByteCursor& body) {
        const Point at = read_short_point(body);
        const int height = body.get_i16();
        item = marked_new(make_text(0, at, height, 0, body.get_field(body.remaining(), body.remaining())));
    });
}

void read_older_symbol_body(ByteCursor& in, Item& item, int count)
{
    if (item.kind == ItemKind::track) {
        item.points = read_points(in, count);
    } else if (item.kind == ItemKind::circle) {
        item.points = read_points(in, 2);
    } else if (item.kind == ItemKind::arc_track) {
        in.skip(unused_before_arc);
        const OlderArc arc{read_short_point(in), read_short_point(in), read_short_point(in)};
        // An arc that cannot be converted leaves the item without points, so it is dropped, but
        // its bytes have been consumed by then.
        if (const auto track = as_arc_track(arc, item.size_index))
            item = *track;
    }
}

/// The first two labels of a symbol only say where the ident and the value go.
void take_text_placements(DeviceRecord& device)
{
    for (TextPlacements* placements : {&device.ident_placements, &device.value_placements}) {
        const auto label = std::ranges::find(device.graphics, ItemKind::part_label, &Item::kind);
        if (label == device.graphics.end())
            return;
        *placements = label->placements;
        // Removing the first label lets the next search find the second. A symbol with one label
        // fills only the ident placements, and labels after the second stay in the graphics.
        device.graphics.erase(label);
    }
}

} // namespace

ItemList item_list_read_dos(ByteCursor& in, Generation generation, TrackVertices* vertices)
{
    int tracks = 0;
    ItemList list = read_list(in, generation, [&](Item& item, int count) {
        // Taken between head and body, this is where the first point is stored. A track whose
        // points start at 10 and number three is entered under 10, 14 and 18.
        const size_t first_point = in.position();
        (generation == Generation::older ? read_older_body : read_newer_body)(in, item, count);
        // Tracks without points are not counted because read_list drops them; this keeps the track
        // numbers in step with the returned list.
        if (!vertices || item.kind != ItemKind::track || item.points.empty())
            return;
        for (int vertex = 0; vertex < item.point_count(); ++vertex)
            (*vertices)[first_point + vertex * point_size] = {tracks, vertex};
        ++tracks;
    });
    std::erase_if(list, [](const Item& item) { return item.kind == ItemKind::part_label; });
    return list;
}

ItemList read_page_graphics(ByteCursor& in, Generation generation)
{
    if (generation == Generation::newer)
        return item_list_read_dos(in, generation);
    // Whatever is not a track is read as a text here, whichever kind its head gives.
    return read_list(in, generation, [&](Item& item, int count) {
        (item.kind == ItemKind::track ? read_older_body : read_older_text)(in, item, count);
    });
}

void read_symbol_graphics(ByteCursor& in, Generation generation, DeviceRecord& device)
{
    device.graphics = read_list(in, generation, [&](Item& item, int count) {
        (generation == Generation::older ? read_older_symbol_body : read_newer_body)(in, item, count);
    });
    take_text_placements(device);
}

} // namespace tessel::predecessor
