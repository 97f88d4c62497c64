/*
 * Writes a board as 32-bit words and reads it back: the power nets' codes, then a section each for
 * padstacks, pins and nets. The order matters on reading, since a pin's padstack number is checked
 * against the padstacks already read, and a net's partpins against the pins. Small numbers share a
 * word through `BitField`, whose layouts serve both directions. `pad_box` stands apart and works
 * from the sizes table alone.
 */
#include "routing/ripup/exchange/board_file.h"

#include "database/files/item_codec.h"
#include "routing/ripup/exchange/sections.h"

namespace tessel::ripup {
namespace {

// A run of bits within a word. `packed` does not mask, so a value must be from 0 to 2^bits - 1 or
// it spills into the neighbouring fields.
struct BitField {
    int shift;
    int bits;

    int32_t packed(int value) const { return value << shift; }
    int of(int32_t word) const { return word >> shift & ((1 << bits) - 1); }
};

constexpr BitField padstack_kind{0, 4};
constexpr BitField padstack_size{4, 4};
constexpr BitField padstack_layer{8, 2};
// Nine bits hold padstack numbers up to 511, with 0 for no pad. Padstack 3, track size 2 and layer
// 1 pack to 3 + 1024 + 8192 = 9219.
constexpr BitField pin_padstack{0, 9};
constexpr BitField pin_track_size{9, 4};
constexpr BitField pin_layer{13, 2};

// The length of a horizontal finger runs along x, that of a vertical one along y. A kind that is
// none of these pads gives a default point.
Point pad_size(PadStyle style, const SizesTable& sizes)
{
    const Sizes& size = sizes[style.size_index];
    switch (style.kind) {
    case ItemKind::round_finger_horizontal:
        return {size.round_finger_length, size.round_finger_width};
    case ItemKind::round_finger_vertical:
        return {size.round_finger_width, size.round_finger_length};
    case ItemKind::square_finger_horizontal:
        return {size.square_finger_length, size.square_finger_width};
    case ItemKind::square_finger_vertical:
        return {size.square_finger_width, size.square_finger_length};
    case ItemKind::round_pad:
        return {size.round_pad, size.round_pad};
    case ItemKind::square_pad:
        return {size.square_pad, size.square_pad};
    default:
        return {};
    }
}

void write_pin(BlockWriter& out, const BoardFile& board, const BoardPin& pin)
{
    // A pin without a pad has no entry to look up: `padstack_of` would index at -1.
    const int layer = pin.padstack == BoardPin::no_padstack ? 0 : board.padstack_of(pin).layer;
    write_point(out, pin.at);
    out.put_i32(pin.partpin);
    out.put_i32(pin.part);
    out.put_i32(pin_padstack.packed(pin.padstack) | pin_track_size.packed(pin.track_size_index) |
                pin_layer.packed(layer));
}

BoardPin read_pin(ByteCursor& in, const BoardFile& board)
{
    // Braced initialisers are evaluated from left to right, so the reads follow the order in the
    // file.
    BoardPin pin{.at = read_point(in), .partpin = in.get_i32(), .part = in.get_i32()};
    const int32_t flags = in.get_i32();
    // The padstack count itself is a good number, as they count from 1. The layer bits are left
    // unread, since the padstack holds the layer.
    pin.padstack =
        in.checked(pin_padstack.of(flags), 0, static_cast<int>(board.padstacks.size()), "padstack");
    pin.track_size_index = pin_track_size.of(flags);
    return pin;
}

BoardNet read_net(ByteCursor& in, const BoardFile& board)
{
    BoardNet net{.code = in.get_i32()};
    net.partpins.resize(in.checked_count(in.get_i32(), sizeof(int32_t)));
    for (int& partpin : net.partpins) {
        partpin = in.checked(in.get_i32(), 1, static_cast<int>(board.pins.size()), "partpin");
        // The failure is tested first, because `partpin - 1` is only known to be a valid index
        // while the cursor has not failed.
        if (!in.failed() && board.pins[partpin - 1].padstack == BoardPin::no_padstack)
            in.fail("A net holds a pin that has no pad");
    }
    return net;
}

} // namespace

Box pad_box(PadStyle style, const SizesTable& sizes)
{
    const Point size = pad_size(style, sizes);
    // The division drops the remainder, so an odd size loses one: 25 gives a box from -12 to 12.
    const Point half{size.x / 2, size.y / 2};
    return {-half, half};
}

void write_board_file(BlockWriter& out, const BoardFile& board)
{
    for (const int code : board.power_net_codes)
        out.put_i32(code);
    // No count is put before the padstacks: on reading, each call of the section's function takes
    // one.
    write_section(out, [&](BlockWriter& section) {
        for (const Padstack& stack : board.padstacks)
            section.put_i32(padstack_kind.packed(static_cast<int>(stack.style.kind)) |
                            padstack_size.packed(stack.style.size_index) |
                            padstack_layer.packed(stack.layer));
    });
    write_section(out, [&](BlockWriter& section) {
        for (const BoardPin& pin : board.pins)
            write_pin(section, board, pin);
    });
    write_section(out, [&](BlockWriter& section) {
        for (const BoardNet& net : board.nets) {
            section.put_i32(net.code);
            section.put_count32(net.partpins.size());
            for (const int partpin : net.partpins)
                section.put_i32(partpin);
        }
    });
}

BoardFile read_board_file(ByteCursor& in)
{
    BoardFile board;
    for (int& code : board.power_net_codes)
        code = in.get_i32();
    read_section(in, [&](ByteCursor& section) {
        const int32_t word = section.get_i32();
        board.padstacks.push_back({{static_cast<ItemKind>(padstack_kind.of(word)), padstack_size.of(word)},
                                   padstack_layer.of(word)});
    });
    read_section(in, [&](ByteCursor& section) { board.pins.push_back(read_pin(section, board)); });
    read_section(in, [&](ByteCursor& section) { board.nets.push_back(read_net(section, board)); });
    return board;
}

} // namespace tessel::ripup
