// The predecessor's outline library ("olb"): a directory, the graphics and the pads.
#include "database/files/item_codec.h"
#include "database/files/stored_values.h"
#include "database/predecessor/item_forms.h"
#include "database/predecessor/sections.h"

namespace tessel::predecessor {

namespace {

constexpr LibraryForm form{19, 26, "Component outline library", "outline"};

struct Entry {
    OutlineRecord outline;
    int32_t graphics_offset = 0;
    int32_t pads_offset = 0; ///< In bytes in both generations.
};

Entry read_entry(ByteCursor& in, Generation generation)
{
    const auto offset = [&] { return generation == Generation::older ? in.get_u16() : in.get_i32(); };
    // The braces keep the two offset calls in file order: graphics first, then pads.
    return {{read_entry_name(in, generation)}, offset(), offset()};
}

ItemKind older_pad_kind(int stored)
{
    switch (stored) {
    case 1:
        return ItemKind::round_finger_horizontal;
    case 2:
        return ItemKind::round_finger_vertical;
    // Any other stored value, 0 included, becomes a round pad.
    default:
        return ItemKind::round_pad;
    }
}

std::vector<OutlinePad> read_pads(ByteCursor& in, Generation generation)
{
    std::vector<OutlinePad> pads;
    for (int left = in.get_u8(); left > 0; --left) {
        const int layer = in.get_u8();
        // Ends the list before its count is used up. The bytes left over do not matter, because
        // the pads of the next outline are found by seeking.
        if (layer == unused_pad_layer)
            break;
        const int style = in.get_u8();
        // The high nibble of the style gives the kind. An older 0x23 is a vertical round finger,
        // with 3 passed on from the low nibble; in the newer generation the high nibble is passed
        // on as the kind's number without translation.
        const int kind = generation == Generation::older
                             ? static_cast<int>(older_pad_kind(high_nibble(style)))
                             : high_nibble(style);
        pads.push_back(checked_outline_pad(in, layer, kind, low_nibble(style), read_short_point(in)));
    }
    return pads;
}

} // namespace

Generation outline_library_generation(std::string_view bytes, const std::string& path, const AskUser& ask)
{
    return library_generation(form, bytes, path, ask);
}

// The directory is read first because its offsets locate each outline's data in the two sections
// after it. The entries are therefore kept until both passes are done, and the library comes out
// in directory order.
Result<OutlineLibrary> lib_ol_read_dos(std::string_view bytes, Generation generation)
{
    ByteCursor in{bytes};
    auto entries = read_table(in, form.entry_size(generation),
                              [&](ByteCursor& record) { return read_entry(record, generation); });
    read_section(in, [&](ByteCursor& section) {
        for (Entry& entry : entries)
            read_graphics_at(section, entry.graphics_offset, generation, [&](ByteCursor& list) {
                entry.outline.graphics = item_list_read_dos(list, generation);
            });
    });

    OutlineLibrary library;
    read_section(in, [&](ByteCursor& section) {
        for (Entry& entry : entries) {
            section.seek(entry.pads_offset);
            entry.outline.pads = read_pads(section, generation);
            // Moves the outline out of its entry, so its graphics and pads must both be in place
            // by now.
            library.push_back(std::move(entry.outline));
        }
    });
    return unless_failed(in, std::move(library));
}

} // namespace tessel::predecessor
