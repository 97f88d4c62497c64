// Graphic items: the pads, tracks, arcs, circles, texts and copper fill that make up the artwork,
// the board profile, outlines, device symbols and the schematic.
#pragma once

#include "geometry/point.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

constexpr int layer_count = 16;
constexpr int drilled_layer = 0; // Pads on this layer go through the whole board.
constexpr int top_layer = 1;
constexpr int bottom_layer = 2;
constexpr int first_inner_layer = 3; // From here on, the plane assignment says what a layer is for.

constexpr int size_index_count = 16;
constexpr int via_size_index = 0;

/// In the board profile an item's size index says what it is.
constexpr int profile_outline_index = 0;
constexpr int profile_keepout_index = 1;
constexpr int profile_rout_index = 2;

/// Editors and routers start a new item rather than give one more points or fill lines than this.
constexpr int max_item_points = 511;
constexpr int max_net_code = 4095;

enum class ItemKind : uint8_t {
    round_finger_horizontal = 0,
    round_finger_vertical = 1,
    square_finger_horizontal = 2,
    square_finger_vertical = 3,
    round_pad = 4,
    square_pad = 5,
    heat_relief = 6,
    antipad = 7,
    arc_track = 8,
    circle = 9,
    track = 10,
    text = 11,
    part_label = 12,
    fill_first = 13,
    fill_continuation = 14,
    unused = 15,
};

constexpr bool is_finger_pad(ItemKind kind)
{
    return kind <= ItemKind::square_finger_vertical;
}
/// A copper pad: finger, round or square.
constexpr bool is_pad(ItemKind kind)
{
    return kind <= ItemKind::square_pad;
}
constexpr bool is_plane_pad(ItemKind kind)
{
    return kind == ItemKind::heat_relief || kind == ItemKind::antipad;
}
/// Any kind whose points stand alone: copper pads, heat reliefs and antipads.
constexpr bool is_any_pad(ItemKind kind)
{
    return kind <= ItemKind::antipad;
}
constexpr bool is_track(ItemKind kind)
{
    return kind == ItemKind::track || kind == ItemKind::arc_track;
}
constexpr bool is_fill(ItemKind kind)
{
    return kind == ItemKind::fill_first || kind == ItemKind::fill_continuation;
}

/// The kind after a quarter turn: horizontal and vertical finger pads change places.
constexpr ItemKind quarter_turned(ItemKind kind)
{
    return is_finger_pad(kind) ? static_cast<ItemKind>(static_cast<int>(kind) ^ 1) : kind;
}

/// The kind and size of one pad.
struct PadStyle {
    ItemKind kind = ItemKind::round_pad;
    int size_index = 0;

    bool operator==(const PadStyle&) const = default;
};

/// Where a label or a symbol's text goes for one quarter turn of its owner.
struct TextPlacement {
    Point position{};
    int height = 0;
    int rotation = 0;
    bool flag = false; // In a part label: this is the placement to draw.

    bool operator==(const TextPlacement&) const = default;
};
using TextPlacements = std::array<TextPlacement, 4>;

/// What every item carries, whatever its kind.
struct ItemHeader {
    ItemKind kind = ItemKind::track;
    int size_index = 0; // Column of the sizes table.
    int net_code = 0;   // 0 for none.
    bool fixed = false;
    bool area = false;
    bool not_routed = false; // Hidden from the router.

    bool operator==(const ItemHeader&) const = default;
};

/// One line of a copper fill.
struct FillLine {
    Point a{};
    Point b{};

    bool operator==(const FillLine&) const = default;
};

/// An item is an ordinary value. What `points` holds depends on the kind:
///   pads             one position per pad
///   track, arc track the vertices
///   circle           a point on the rim, then the centre
///   text             its position
///   part label       nothing (see `placements`)
///   copper fill      both ends of each line
struct Item : ItemHeader {
    std::vector<Point> points{};
    /// Arc tracks only: the bulge of the segment starting at each point. Missing entries count as
    /// 0. `insert_point` and `erase_point` keep it in step with `points`.
    std::vector<int32_t> bulges{};
    std::string text{};          // Texts and part labels.
    int height = 0;              // Texts only.
    int rotation = 0;            // Texts only: bits 0-1 quarter turns, bit 2 mirrored.
    TextPlacements placements{}; // Part labels only: one per label orientation.

    ItemHeader& header() { return *this; }
    const ItemHeader& header() const { return *this; }
    PadStyle pad_style() const { return {kind, size_index}; }

    int point_count() const { return static_cast<int>(points.size()); }
    int32_t bulge(int index) const { return index < std::ssize(bulges) ? bulges[index] : 0; }
    void set_bulge(int index, int32_t bulge);
    void append_point(Point point, int32_t bulge = 0);
    void insert_point(int index, Point point, int32_t bulge = 0);
    void erase_point(int index);

    Point position() const { return points[0]; } // Of a text, or of a single pad.
    Point rim() const { return points[0]; }
    Point centre() const { return points[1]; }
    /// The rim point lies on an axis through the centre, so the radius is |dx| + |dy|.
    int32_t radius() const;

    int line_count() const { return point_count() / 2; }
    FillLine line(int index) const { return {points[2 * index], points[2 * index + 1]}; }
    void append_line(FillLine line);

    bool operator==(const Item& other) const;
};

/// Items are identified by their index in their list, points by their index in their item.
using ItemList = std::vector<Item>;
using ArtworkLayers = std::array<ItemList, layer_count>;

/// The builders leave the three flags clear.
Item make_pad(ItemKind kind, int size_index, Point at, int net_code = 0);
Item make_via(Point at, int net_code = 0);
Item make_track(int size_index, std::vector<Point> points, int net_code = 0);
Item make_arc_track(int size_index, std::vector<Point> points, std::vector<int32_t> bulges, int net_code = 0);
Item make_circle(int size_index, Point centre, int32_t radius);
Item make_text(int size_index, Point at, int height, int rotation, std::string text);
Item make_part_label(int size_index, const TextPlacements& placements, std::string text);
/// A whole copper fill: a first item and as many continuations as its lines need.
ItemList make_fill(int size_index, const std::vector<FillLine>& lines, int net_code = 0);
/// One line of a fill as a two-point track with the rest of the fill's header.
Item fill_line_as_track(const Item& fill, int line);

/// Gives an item the header of one entered by hand: fixed, area, routed, and of no net.
void item_mark_new(ItemHeader& item);
/// The same on a value: `list.push_back(marked_new(make_via(at)))`.
Item marked_new(Item item);

/// A via is a single round pad of size index 0; it must also lie on the drilled layer.
bool is_via(const Item& item);

} // namespace tessel
