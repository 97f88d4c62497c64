/*
 * Builds a small job byte by byte, one helper for each main file, and writes it to a folder with
 * an index. The flag `older` picks the layout: the generations differ in field widths, in the
 * packing of heads and references, and in whether lengths count words or bytes. Sections carry a
 * length but no tag, so their order and number must be kept, with empty ones holding a place. The
 * files describe the same parts, so a changed number or position may have to change in several
 * helpers.
 */
#include "support/predecessor_job.h"

#include "platform/text.h"
#include "support/raw_bytes.h"

namespace tessel {

using namespace raw;

namespace {

using Files = std::map<std::string, std::string>;

// The kind has the top 3 bits, the size index 4 and the count 9: (7, 4, 2) gives 0xE802. Nothing
// is masked, so a count above 511 would spill into the size index.
std::string older_head(int kind, int size_index, int count)
{
    return i16({kind << 13 | size_index << 9 | count});
}

// Here the fields have 4, 4 and 8 bits: (10, 4, 2) gives 0xA402, and a count may be 255 at most.
std::string newer_head(int kind, int size_index, int count)
{
    return i16({kind << 12 | size_index << 8 | count});
}

std::string empty_sections(int count)
{
    return times(count, section(""));
}

std::string row(int value)
{
    return times(16, i16({value}));
}

// The older prefix table has 2 bytes an entry, so "ICR" is IC followed by R; the newer has 3,
// hence the separate fields. Both have room for 32 prefixes (64 / 2 and 96 / 3), as many as the
// 32-byte descriptions.
std::string parameters(bool older)
{
    const std::string views = i16({1, 500, 600, 3, 0, 0, 4, 5});
    const std::string names = field("GND", 72);
    const std::string board = i16({40000, 250}) + i16({3, 2, 1, 1, 2, 0, 4, 11}) + i16({0, 0, 4, 4}) +
                              field(i16({1000, 1000, 4000, 1000, 4000, 3000, 1000, 3000}), 256);
    const std::string planes = u8({2, 2, 2, 248, 2}) + times(11, u8({1})) + times(5, u8({12, 15, 16, 200})) +
                               times(5, i16({10, 99}));
    const std::string descriptions = field("Integrated circuit", 32) + field("Resistor", 31 * 32);
    if (older)
        return field("ICR", 64) + field(u8({0x0F, 0x02}), 16) + views + row(32) + row(12) + row(60) +
               row(50) + row(30) + zeros(32) + names + zeros(2) + board + row(3) + planes + i16({5}) +
               u8({1, 0, 1}) + zeros(11) + descriptions;
    // The 3 and the fifteen 0x8003 fill the same 32 bytes as the older row(3), but all except the
    // first have the top bit set as well.
    return field("IC", 3) + field("R", 93) + field(u8({0x3B, 0x08}), 16) + views + row(32) + row(60) +
           row(60) + row(12) + row(80) + row(50) + row(80) + row(50) + names + u8({0, 0xFD}) + board +
           i16({3}) + times(15, i16({0x8003})) + planes + u8({5, 6, 1, 0, 1, 0}) +
           u8({1, 2, 3, 4, 5, 6, 7, 0, 35, 0}) + descriptions;
}

std::string lists(bool older)
{
    // The 2 stands for the second prefix, R. The newer form packs it below the number: 200 << 6 |
    // 2 is 12802. In the older form 200 takes a whole byte, and would come out as -56 if read as
    // signed.
    const auto ref = [&](int number) { return older ? u8({2, number}) : i16({number << 6 | 2}); };
    const auto part = [&](int number, int x, int rotation) {
        return ref(number) + field("RES 10K", 23) + field("AXIAL", 9) + i16({x, 2000}) + u8({rotation}) +
               zeros(3) + i16({9, 1});
    };
    const auto pin = [&](int number, int pin_number) {
        return ref(number) + field(u8({pin_number}), older ? 1 : 2);
    };
    // The second number of a net counts the pins behind it: 2 for the first net, 1 for the one
    // numbered 248.
    const std::string common = section(part(1, 2000, 0) + part(200, 0, 5)) +
                               section(i16({1, 2}) + pin(1, 2) + pin(200, 1) + i16({248, 1}) + pin(1, 1)) +
                               section(field("CLK", 9));
    return older ? common : common + section(i16({17, 0, 0, 18, 0, 0})) + section(field("STOCK-001", 16));
}

// The length before the silk drawing counts 16-bit words in the older form, 1 for the head and 4
// for the points, and bytes in the newer, where `section` gives 10. BARE is a name with zeros up
// to the full record: 9 + 4 + 6 = 19 bytes, or 10 + 8 + 8 = 26.
std::string outlines(bool older)
{
    const std::string silk = i16({0, 50, 400, 50});
    const std::string pads = section(zeros(3) + u8({3}) + u8({0, older ? 0x53 : 0x43}) + i16({0, 0}) +
                                     u8({1, older ? 0x23 : 0x13}) + i16({400, -10}) + u8({255}) + zeros(5));
    if (older)
        return section(field("AXIAL", 9) + i16({2, 3}) + zeros(6) + field("BARE", 19)) +
               section(zeros(2) + i16({5}) + older_head(7, 1, 2) + silk) + pads;
    return section(field("AXIAL", 10) + i32({3, 3}) + zeros(8) + field("BARE", 26)) +
           section(zeros(2) + section(newer_head(10, 1, 2) + silk)) + pads;
}

// Both forms come to 16 sections, so one filled here takes the place of an empty one. A head's
// count need not mean points: the older kind 6 says 2 and the newer kind 15 says 9, yet the next
// head follows at once.
std::string artwork(bool older)
{
    const std::string pads = i16({2000, 2000, 2400, 2000});
    const std::string track = i16({2400, 2000, 3000, 2000});
    const std::string arc = i16({3000, 2000, -100, 3400, 2000});
    if (older)
        return section(older_head(0, 3, 2) + pads) +
               section(older_head(7, 4, 0) + older_head(6, 4, 2) + older_head(7, 4, 2) + track +
                       older_head(5, 4, 2) + arc) +
               empty_sections(14);
    const std::string label = newer_head(12, 0, 2) + zeros(32) + "R1";
    // The count of "TOP" is its 3 letters, without a closing zero, which leaves the next head at
    // an odd byte.
    const std::string extras = newer_head(11, 2, 3) + i16({1500, 1500, 100, 1}) + "TOP" +
                               newer_head(9, 1, 2) + i16({1600, 2500, 1500, 2500}) + newer_head(13, 4, 1) +
                               i16({1100, 1100, 1200, 1100});
    return section(newer_head(4, 3, 2) + pads) +
           section(newer_head(10, 4, 0) + newer_head(15, 0, 9) + label + newer_head(10, 4, 2) + track +
                   newer_head(8, 4, 2) + arc + i16({0})) +
           section(extras) + empty_sections(13);
}

std::string devices(bool older)
{
    const std::string description = i16({80, 70, 60, 0}) + u8({1, 1, 2, 1, 3}) + field("R", 3) +
                                    field("AXIAL", 9) + field("10K", 13) + u8({0xC0});
    // "ONE" fills the older 3-byte name completely, so no zero ends it.
    const auto terminal = [&](int x, const char* name) {
        return i16({x, 0}) + i16({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) +
               field(name, older ? 3 : 13) + u8({2});
    };
    const std::string tables = section(zeros(2) + terminal(-200, "ONE") + terminal(200, "B")) +
                               section(zeros(4) + u8({1, 9, 9, 9, 2, 9, 9, 9}) + field("GND", 9) + u8({3}));
    const std::string line = i16({-200, 0, 200, 0});
    // The 14 counts words: 1 + 4 for the line and its head, 1 + 2 + 6 for the rest.
    if (older)
        return section(field("RES", 9) + i16({1, 1, 2}) + i16({10, 11, 12, 13, 20, 21, 22, 23}) +
                       times(8, i16({-90})) + description) +
               section(i16({14}) + older_head(7, 0, 2) + line + older_head(5, 0, 4) + zeros(4) +
                       i16({0, 0, 0, 100, 100, 0})) +
               tables;
    // The positions that the older form keeps in a table, 10 to 13 and 20 to 23, are spread over
    // four groups here, each with the size 80 repeated: 80, 10, 20, then 80, 11, 21 and so on.
    const std::string ident =
        newer_head(12, 0, 1) + i16({80, 10, 20, 0, 80, 11, 21, 0, 80, 12, 22, 0, 80, 13, 23, 0}) + "R";
    const std::string value = newer_head(12, 0, 0) + times(4, i16({70, -90, -90, 0}));
    const std::string third = newer_head(12, 0, 1) + times(4, i16({0x8032, 5, 6, 1})) + "+";
    return section(field("RES", 10) + i16({1, 2, 4}) + description + field("R", 13) + field("SPARE", 14)) +
           section(section(ident + newer_head(10, 0, 2) + line + value + third)) + tables;
}

std::string circuit(bool older)
{
    const auto track = [&](int size_index, int count) {
        return older ? older_head(7, size_index, count) : newer_head(10, size_index, count);
    };
    const auto symbol = [&](int x, int orientation, int number, const std::string& pins) {
        return i16({x, 3000, 0}) + u8({orientation, 1}) + field("10K", 13) +
               (older ? u8({number, 0, 0}) : u8({0}) + i16({0x400 | number})) + pins;
    };
    // A name points into the track section, in words for the older form and in bytes for the
    // newer. Byte 20 is the point (4000, 2800): 10 bytes for the first track, 2 for the next head
    // and 4 for each of two points. CLK and TWICE share it, LOST lies far behind the section's 24
    // bytes, and ASTRAY names a page beyond the eight track sections.
    const auto name = [&](const char* text, int page, int byte_offset) {
        return field(text, 9) + u8({page}) + i16({30, 40, byte_offset / (older ? 2 : 1)});
    };
    const std::string note = older ? older_head(0, 5, 3) + i16({2000, 5000, 120}) + field("DEMO", 6)
                                   : newer_head(11, 0, 5) + i16({2000, 5000, 120, 0}) + str("DEMO");

    return times(8, i16({4})) + i16({0, 5, 6, 1, 2, 3, 0, 0}) + i16({50, 40, 80}) + u8({3, 1, 3, 1}) +
           i16({500, 600}) + zeros(24) + section(field("RES", older ? 14 : 16)) +
           section(field("RES", 9) + u8({100})) +
           section(symbol(3000, 0, 1, u8({2, 1, 2, 0})) + symbol(4000, 5, 200, u8({2, 1, 2, 0}))) +
           section(track(1, 2) + i16({2000, 4000, 5000, 4000}) + track(0, 3) +
                   i16({3200, 3000, 3200, 2800, 4000, 2800})) +
           empty_sections(7) + section(i16({3200, 3000, 1})) +
           section(name("LOST", 1, 13000) + name("CLK", 1, 20) + name("TWICE", 1, 20) +
                   name("ASTRAY", 9, 20)) +
           section(note) + empty_sections(7);
}

} // namespace

Files predecessor_job_files(predecessor::Generation generation)
{
    const bool older = generation == predecessor::Generation::older;
    Files files{{"spc", parameters(older)}, {"pwl", lists(older)},   {"olb", outlines(older)},
                {"art", artwork(older)},    {"ndl", devices(older)}, {"ncr", circuit(older)}};
    if (!older) {
        files["anf"] =
            field(i16({5, 1}), 32) + field(i16({1, 0}), 32) + zeros(34) + i16({17 << 4 | 4, 18 << 4 | 1});
        // The rectangle of `parameters`, closed by repeating its first corner, hence 5 points.
        files["pro"] =
            section(newer_head(10, 0, 5) + i16({1000, 1000, 4000, 1000, 4000, 3000, 1000, 3000, 1000, 1000}));
    }
    return files;
}

std::string write_predecessor_job(const ScratchFolder& folder, predecessor::Generation generation)
{
    for (const auto& [extension, bytes] : predecessor_job_files(generation))
        folder.write("J07." + to_upper(extension), bytes);
    // An index record has 64 bytes, so six come before that of job 7; of these only the first
    // holds text.
    return folder.write("JOB.IDX", field("NO FILES", 6 * 64) + field("DEMO", 55) + "1/4/88");
}

} // namespace tessel
