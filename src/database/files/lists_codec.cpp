// The file forms of the parts list, the wiring list and the net names.
#include "database/files/data_set_codecs.h"
#include "database/files/fields.h"
#include "database/files/item_codec.h"
#include "database/files/stored_values.h"

namespace tessel {

namespace {

// The fewest bytes of a record. A part takes 18: 3 for the reference, 1 for each of three empty
// texts, 8 for the position and 2 each for rotation and flags. A net without pins is three words,
// thus 6, and a pin is a reference and a word, thus 5.
constexpr size_t min_part_size = 18;
constexpr size_t min_net_size = 6;
constexpr size_t pin_size = 5;

void write_ref(BlockWriter& out, PartRef ref)
{
    out.put_u8(ref.prefix);
    out.put_i16(ref.number);
}

PartRef read_ref(ByteCursor& in)
{
    // The prefix is read ahead of the call, since the order in which arguments are evaluated is
    // not fixed and the number follows it in the file.
    const int prefix = in.get_u8();
    return checked_part_ref(in, prefix, in.get_i16());
}

PartRecord read_part(ByteCursor& in)
{
    PartRecord part{.ref = read_ref(in),
                    .type = in.get_str(max_part_type_length),
                    .outline = in.get_str(max_outline_name_length),
                    .code = in.get_str(max_part_code_length),
                    .position = read_point(in),
                    .rotation = stored_orientation(in.get_i16())};
    // The bits follow the order of the list given to `flag_word` in `job_write_parts`: fixed,
    // placed, marked, visited.
    set_part_flags(part, in.get_i16());
    return part;
}

NetPin read_pin(ByteCursor& in)
{
    // The pin is stored as a word but only its low byte is kept, so 258 would come back as 2.
    return {read_ref(in), static_cast<uint8_t>(in.get_i16())};
}

NetRecord read_net(ByteCursor& in)
{
    return {in.get_i16(), checked_net_code(in, in.get_i16()),
            read_records(in, in.get_i16(), pin_size, read_pin)};
}

} // namespace

void job_write_parts(BlockWriter& out, const PartList& parts)
{
    out.put_count32(parts.size());
    for (const PartRecord& part : parts) {
        write_ref(out, part.ref);
        out.put_str(part.type);
        out.put_str(part.outline);
        out.put_str(part.code);
        write_point(out, part.position);
        out.put_i16(part.rotation);
        out.put_i16(flag_word({part.fixed, part.placed, part.marked, part.visited}));
    }
}

PartList job_read_parts(ByteCursor& in)
{
    return read_records(in, in.get_i32(), min_part_size, read_part);
}

void job_write_nets(BlockWriter& out, const NetList& nets)
{
    // The total stands ahead of the first net, so the pins are counted in a pass of their own. Two
    // nets with 3 and 4 pins begin with the numbers 2 and 7.
    size_t pin_total = 0;
    for (const NetRecord& net : nets)
        pin_total += net.pins.size();
    out.put_count32(nets.size());
    out.put_count32(pin_total);
    for (const NetRecord& net : nets) {
        out.put_i16(net.name_index);
        out.put_count16(net.net_code);
        out.put_count16(net.pins.size());
        for (const NetPin& pin : net.pins) {
            write_ref(out, pin.part);
            out.put_i16(pin.pin);
        }
    }
}

NetList job_read_nets(ByteCursor& in)
{
    // The net count is put aside first because the total lies between it and the first net. The
    // total must still be read, or the nets would begin four bytes early.
    const int count = in.get_i32();
    in.get_i32(); // The total of all pins, which each net's own count makes needless.
    return read_records(in, count, min_net_size, read_net);
}

void job_write_names(BlockWriter& out, const NetNames& names)
{
    out.put_count32(names.size());
    for (const std::string& name : names)
        out.put_str(name);
}

NetNames job_read_names(ByteCursor& in)
{
    // The least size is 1 because even an empty name takes a byte.
    return read_records(in, in.get_i32(), 1,
                        [](ByteCursor& names) { return names.get_str(max_net_name_length); });
}

} // namespace tessel
