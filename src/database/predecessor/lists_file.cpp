// The predecessor's parts and wiring list file ("pwl").
#include "database/files/item_codec.h"
#include "database/files/stored_values.h"
#include "database/predecessor/sections.h"

namespace tessel::predecessor {

namespace {

constexpr int part_size = 46;
constexpr int unused_before_gate_group = 3;
constexpr int name_size = 9;
constexpr int net_code_size = 6;
constexpr int part_code_size = 16;
constexpr size_t min_pin_size = 3;

PartRef read_ref(ByteCursor& in, Generation generation)
{
    constexpr int prefix_bit_count = 6;
    const int word = in.get_u16();
    // The bits above the prefix are passed on as the number: the word 0x0145 yields 1 in the older
    // generation, which shifts by 8, and 5 in the newer, which shifts by 6.
    return checked_part_ref(in, word, word >> (generation == Generation::older ? 8 : prefix_bit_count));
}

PartRecord read_part(ByteCursor& in, Generation generation)
{
    // The initialisers are evaluated in the order written, so they must stay in the order in which
    // the file stores the fields.
    PartRecord part{.ref = read_ref(in, generation),
                    .type = read_text(in, max_part_type_length),
                    .outline = read_name(in),
                    .position = read_short_point(in),
                    .rotation = stored_orientation(in.get_u8())};
    if (generation == Generation::newer) {
        in.skip(unused_before_gate_group);
        part.gate_group = in.get_i16();
        set_part_flags(part, in.get_u16());
    }
    // A part with both coordinates above zero counts as placed; one at (0, 500) does not by this
    // rule alone. A mark that is already set is kept.
    part.placed |= part.position.x > 0 && part.position.y > 0;
    return part;
}

NetRecord read_net(ByteCursor& in, Generation generation)
{
    NetRecord net{.name_index = in.get_i16()};
    // A pin takes 3 bytes in the older generation and 4 in the newer, so the minimum of 3 holds
    // for both.
    net.pins = read_records(in, in.get_i16(), min_pin_size, [&](ByteCursor& pins) {
        const NetPin pin{read_ref(pins, generation), pins.get_u8()};
        pins.skip(generation == Generation::newer ? 1 : 0);
        return pin;
    });
    return net;
}

/// Gives the records of a list one field each, for as many as there are values.
template <class Record, class Value>
void hand_out(const std::vector<Value>& values, std::vector<Record>& records, Value Record::*field)
{
    // Surplus values are ignored, and records beyond the last value keep what they had.
    for (size_t index = 0; index < std::min(values.size(), records.size()); ++index)
        records[index].*field = values[index];
}

void read_codes(ByteCursor& in, Lists& lists)
{
    if (!in.at_end())
        hand_out(read_table(in, net_code_size, [](ByteCursor& record) { return record.get_i16(); }),
                 lists.nets, &NetRecord::net_code);
    if (!in.at_end())
        hand_out(read_table(in, part_code_size,
                            [](ByteCursor& record) { return read_text(record, max_part_code_length); }),
                 lists.parts, &PartRecord::code);
    // This runs over the whole net list, so nets that were handed no code are checked as well.
    for (const NetRecord& net : lists.nets)
        checked_net_code(in, net.net_code);
}

} // namespace

Result<Lists> job_read_dos_pwl(std::string_view bytes, Generation generation)
{
    // The file may end after any of its sections.
    ByteCursor in{bytes};
    Lists lists;
    if (!in.at_end())
        lists.parts =
            read_table(in, part_size, [&](ByteCursor& record) { return read_part(record, generation); });
    if (!in.at_end())
        read_section(in, [&](ByteCursor& section) {
            // No number of nets is read; the end of the section ends the list.
            while (!section.at_end())
                lists.nets.push_back(read_net(section, generation));
        });
    if (!in.at_end())
        lists.names = read_table(in, name_size, read_name);

    // Only the newer generation has code tables. Older nets are numbered 1, 2, 3 and so on in file
    // order.
    if (generation == Generation::newer)
        read_codes(in, lists);
    else
        for (int code = 1; NetRecord & net : lists.nets)
            net.net_code = code++;
    drop_missing_net_names(lists.nets, lists.names);
    return unless_failed(in, std::move(lists));
}

} // namespace tessel::predecessor
