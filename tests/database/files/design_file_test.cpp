/*
 * Checks the design file format in both directions: bytes built by hand must decode to an expected
 * Design, and encoding that Design must give the same bytes. A file is a version number, a run of
 * blocks and an end block. The sample functions pair each data set with its block, and the tests
 * reuse the pairs for round trips, older versions, refused input, truncation and damage. A change
 * to the format therefore has to be made in the sample as well as in the codec.
 */
#include "database/files/design_file.h"

#include "database/files/data_set_codecs.h"
#include "database/stored_range.h"
#include "support/raw_bytes.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using namespace raw;
using namespace testing;

// Ends an item list, which has no count of its own: 255 stands where the kind of the next item
// would be.
const std::string end_of_items = u8({255});

std::string design_file(const std::string& blocks, int version = 26023)
{
    return i32({version}) + blocks + end_block();
}

// Uses EXPECT because ASSERT needs a function that returns void. A failed reading is reported and
// the design is returned all the same.
Design decoded(const std::string& blocks, int version = 26023)
{
    DesignReading reading = decode_design(design_file(blocks, version));
    EXPECT_TRUE(reading.status) << reading.status.reason();
    return reading.design;
}

/// One data set as a value and as the bytes of its block.
struct Sample {
    Design design;
    std::string bytes;
};

Sample parts()
{
    // The two true flags share one word, 1 + 2 = 3. The entry {0, 7} takes 3 bytes, and the 15
    // zeros after it are the size of five more.
    return {{.parts = {{{5, 2047}, "74LS00", "DIL14", "X1", {1000, -2}, 5, true, true}, {{0, 7}}}},
            block(2, i32({2}) + u8({5}) + i16({2047}) + str("74LS00") + str("DIL14") + str("X1") +
                         i32({1000, -2}) + i16({5, 3}) + u8({0}) + i16({7}) + zeros(15))};
}

Sample nets_and_names()
{
    // The block opens with the number of nets and then the number of entries in all their lists.
    // Both are 2 here, though the second net has an empty list. A net refers to its name by
    // number, so CLOCK is name 1.
    return {{.nets = {{1, 9, {{{1, 2}, 255}, {{32, 4}, 0}}}, {255, 4095}}, .names = {"CLOCK"}},
            block(3, i32({2, 2}) + i16({1, 9, 2}) + u8({1}) + i16({2, 255}) + u8({32}) + i16({4, 0}) +
                         i16({255, 4095, 0})) +
                block(4, i32({1}) + str("CLOCK"))};
}

Sample outlines()
{
    // The file puts the drawing of an outline before its pads, the reverse of the struct. The
    // circle's flag word is 3 because it is marked new, and the pad on unused_pad_layer is stored
    // with layer 255.
    return {{.outlines = {{"SO8",
                           {{2, {ItemKind::square_finger_vertical, 9}, {-5, 6}}, {unused_pad_layer}},
                           {marked_new(make_circle(1, {100, 200}, 50))}}}},
            block(5, i32({1}) + str("SO8") + u8({9, 1}) + i16({3, 0}) + i32({100, 200, 50}) + end_of_items +
                         i32({2}) + u8({2}) + i32({-5, 6}) + u8({3, 9}) + u8({255}) + i32({0, 0}) +
                         u8({4, 0}))};
}

Sample profile()
{
    // Twelve zero bytes stand before the items. A track is its kind, size index, flag word, net
    // code and point count, followed by the points.
    return {{.profile = {marked_new(make_track(2, {{1, 2}, {3, 4}}))}},
            block(6, zeros(12) + u8({10, 2}) + i16({3, 0, 2}) + i32({1, 2, 3, 4}) + end_of_items)};
}

Sample artwork()
{
    // The two flags set on the via give the flag word 5, where the other items of this layer have
    // 0.
    Item via = make_via({70000, 8}, 4095);
    via.fixed = via.not_routed = true;
    Design design;
    design.layers[15] = {
        via, make_arc_track(4, {{1, 2}, {3, 4}}, {-5}, 6), make_text(2, {7, 8}, 90, 5, "ABCD"),
        make_part_label(1, {{{{-1, 2}, 60, 3, true}}}, "R1"), make_fill(3, {{{1, 2}, {3, 4}}}, 2)[0]};
    // In the arc track each point is followed by its arc value, so {1, 2} and {3, 4} with the arc
    // -5 become 1, 2, -5, 3, 4, 0. A part label has room for four placements of 10 bytes; one is
    // used, and 30 zero bytes fill the rest.
    return {design, block(7, i16({15}) + zeros(12) + u8({4, 0}) + i16({5, 4095, 1}) + i32({70000, 8}) +
                                 u8({8, 4}) + i16({0, 6, 2}) + i32({1, 2, -5, 3, 4, 0}) + u8({11, 2}) +
                                 i16({0, 0}) + i32({7, 8}) + i16({5}) + i32({90}) + str("ABCD") +
                                 u8({12, 1}) + i16({0, 0, -1, 2, 60, 3, 1}) + zeros(30) + str("R1") +
                                 u8({13, 3}) + i16({0, 2, 1}) + i32({1, 2, 3, 4}) + end_of_items)};
}

Sample routes_and_flags()
{
    // The last two fields of a route change places in the file: 6 is written first and then the
    // flag as 1.
    return {
        {.routes = {{{{10, 20}, 1, {ItemKind::round_pad, 3}},
                     {{30, 40}, 2, {ItemKind::square_pad, 7}},
                     11,
                     true,
                     6}},
         .flags = {{{5, 6}, ErrorFlagCode::short_circuit}}},
        block(8, i32({1, 10, 20}) + u8({1, 4, 3}) + i32({30, 40}) + u8({2, 5, 7}) + i32({11}) + i16({6, 1})) +
            block(9, i16({1}) + i32({5, 6}) + i16({2}))};
}

// Without placements the record lacks 80 bytes, 70 zeros and five words, which is how a file of
// version 26001 holds it.
Sample devices(bool with_placements = true)
{
    DeviceRecord device{"7400", "IC", "DIL14", "LS", "NAND", "S", 80, 70, 60, 1, 0xC0};
    if (with_placements)
        device.value_placements[3] = {{-7, 8}, 70, 1};
    device.symbol_count = 2;
    device.symbol_swapping = true;
    device.package_pins = 14;
    // The two point arrays of a terminal take 16 bytes each, room for four points. Unused points
    // are zero: two in the first array and three in the second.
    device.terminals = {{{-300, 100}, {{{1, 2}, {3, 4}}}, {{{5, 6}}}, "A", 3}};
    device.pin_table = {1, 4};
    device.power_pins = {{"VCC", 14}};
    return {{.devices = {device}},
            block(10, i32({1}) + str("7400") + str("IC") + str("DIL14") + str("LS") + str("NAND") + str("S") +
                          i16({0xC0, 1}) + i32({80, 70, 60, 1}) +
                          (with_placements ? zeros(70) + i16({-7, 8, 70, 1, 0}) : "") + end_of_items +
                          i16({14, 2, 1, -300, 100}) + str("A") + i16({3, 1, 2, 3, 4, 0, 0, 0, 0, 5, 6}) +
                          zeros(12) + i16({2, 1, 4, 1}) + str("VCC") + i16({14}))};
}

// A circuit block holds eight pages even when they are empty, so this fills up from `first` to 8.
// circuit() writes page 1 itself and starts here at 2.
std::string empty_pages(int first)
{
    std::string pages;
    for (int page = first; page <= 8; ++page)
        pages += i16({page}) + i32({0, 0}) + i16({0}) + i32({0}) + end_of_items;
    return pages;
}

Sample circuit()
{
    Circuit circuit{new_circuit_header(), {{"RES"}},
                    {{"CAP", 100}},       {{{10, 20}, 0, 5, 1, "10K", 1, 2047, {3, 255}}},
                    {{{7, 8}, 1}},        {{"CLK", 1, {-3, 4}, 1, 1}}};
    circuit.header.view = {true, 2, 8, {500, 600}};
    // A wire is stored as its point count, size index and points, and a count of 0 ends the wires.
    // After each point comes the index of the signal name attached there, or -1. CLK sits on wire
    // 1, point 1, so the point {5, 6} is followed by 0, the index of CLK.
    circuit.page_wires(1) = {make_track(1, {{1, 2}}), make_track(0, {{3, 4}, {5, 6}})};
    return {{.circuit = circuit},
            block(11, times(8, i16({4})) + i16({0, 5, 6, 1, 2, 3, 0, 0}) + i32({50, 40, 80}) + i16({1, 2}) +
                          i32({500, 600}) + i16({8, 3}) + i16({1}) + str("RES") + i16({1}) + str("CAP") +
                          i16({100, 8, 1}) + i32({1}) + i16({0}) + i32({10, 20}) + i16({5, 2047, 1}) +
                          str("10K") + i16({2, 3, 255}) + i32({1}) + str("CLK") + i16({-3, 4}) + i16({1, 1}) +
                          i32({1, 2}) + i16({-1}) + i16({2, 0}) + i32({3, 4}) + i16({-1}) + i32({5, 6}) +
                          i16({0}) + i16({0}) + i32({1, 7, 8}) + end_of_items + empty_pages(2))};
}

Sample no_circuit()
{
    // A header of 60 zero bytes and eight empty pages decode to a design without a circuit, not to
    // an empty one.
    return {{}, block(11, zeros(60) + i16({0, 0, 8}) + empty_pages(1))};
}

Sample router_interface()
{
    // The settings also keep the body as it was read, which is why it appears again as the last
    // member. Encoding needs it to return the bytes that no field holds.
    const std::string body = i16({1}) + field(u8({0, 1, 3}), 16) + i16({1, 0, 1, 0, 0}) + i32({25, 12}) +
                             i16({5, 50, 2, 3}) + i32({51, 26, -1, 255}) + i16({1}) + field("work", 20) +
                             field("save.do", 22);
    return {
        {.cct =
             {true,      {CctLayerStrategy::disabled, CctLayerStrategy::horizontal, CctLayerStrategy::either},
              true,      false,
              true,      false,
              25,        12,
              5,         50,
              2,         3,
              51,        26,
              -1,        255,
              true,      "work",
              "save.do", {body}}},
        block(12, body)};
}

/// The parameters as a file of this version holds them. The router's passes are the factory's but for a few.
Sample parameters(int version = 26023)
{
    // The values set below are mostly distinct, so that two fields read in the wrong order show up
    // as a difference.
    JobParameters p;
    p.prefixes[0] = {"IC", "Chip"};
    p.sizes[1].drill = 32;
    p.sizes[15].square_finger_width = 24;
    p.size_usage[0] = 0xC1;
    p.heat_reliefs[0] = {1, 2, 3, 255, 5, 600};
    p.power_names[7] = "VCC";
    p.digitiser = {DigitiserTracks::power,  DigitiserRouting::manual, DigitiserScope::named_net, 4, 5,
                   PowerTrackBias::vertical};
    p.signal_size_index = 6;
    p.power_size_index = 7;
    p.planes = {0, 1, 1, 255, 2};
    p.user_grid = {1, 250, 300};
    p.display = {.part_labels = true, .show_fixed = true};
    p.placement_view_saved = p.drill_metric = true;
    p.artwork_view = {{1, 2}, 3};
    p.home_view = {{7, 8}, 9};
    p.layer_colours[0] = {12, true};
    p.fixed_track_colour = 14;
    p.placement_colours[8] = 35;
    // The sizes are stored field by field, not size by size: 16 drills come first and 16 square
    // finger widths last. With eight fields that puts sizes[1].drill at integer 1 and
    // sizes[15].square_finger_width at 7 * 16 + 15 = 127. Heat reliefs are split likewise: four
    // numbers for each of five reliefs take 80 bytes, then the other two take 40.
    std::string bytes = field(str("IC") + str("Chip"), 70) + field(i32({0, 32}), 127 * 4) + i32({24}) +
                        field(i16({0xC1}), 32) + field(i32({1, 2, 3, 255}), 80) + field(i32({5, 600}), 40) +
                        zeros(7) + str("VCC") + i16({2, 1, 3, 4, 5, 2, 6, 7}) +
                        field(i16({0, 1, 1, 255, 2}), 32) + i32({1, 250, 300}) + i16({0}) + i32({0x82, 2}) +
                        i16({1, 0}) + i32({1, 2, 3, 0, 0, 0, 7, 8, 9}) + field(i32({12}) + i16({1}), 96) +
                        i32({0, 14}) + zeros(32) + i32({35, 0});
    // Each test for a version adds what later files append, so 26005 is the first version with
    // this part. The additions must stay in this order, as nothing in the block marks where one
    // begins.
    if (version > 26004) {
        p.artwork_print = {.drill_holes = true,
                           .tracks_at_width = false,
                           .drill_sheet = version > 26007,
                           .shift = {-100, 200},
                           .profile_size_index = 9,
                           .scale = 0.25};
        // Files up to 26011 have no word for non_electrical and must read as true. Later ones
        // store it, and the sample then uses false so that the stored word is seen to count.
        p.circuit_print = {.non_electrical = version <= 26011, .rotate = true, .page = 3, .scale = 2};
        // The order in the file differs from the struct: 51 is last here but second among the
        // stored integers, and 31 moves to the end.
        p.autorouter = {3, 4, 13, 25, 5, 6, 7, 31, 8, 9, 51};
        p.copper_fill = {2, 14, 20, 5, 52};
        bytes += field(i16({16, 1, 1}), 34) + i16({1, 1, 1, 0, 0, 0, 1, 9}) + i32({-100, 200}) +
                 str("0.250000") + (version > 26007 ? field(i16({1}), 14) : "") + i16({3, 1}) +
                 (version > 26011 ? i16({1, 0, 1, 1}) : "") + i16({1, 1}) + i32({0, 0}) + str("2.000000") +
                 i16({3, 4}) + i32({13, 51, 25, 5, 6, 7, 8, 9, 31}) + i16({2, 5}) + i32({14, 52, 20});
    }
    if (version > 26013) {
        // Clears the passes but keeps how many there are, since the file states the total: 23
        // passes of 20 integers, or 80 bytes each. The bytes below are 7 passes, 15 passes and the
        // one that is filled in here.
        for (auto& passes : p.router.pass_records)
            passes.assign(passes.size(), {});
        p.router.passes(RouterStep::final_optimise)[2] = {1, 2,  3,  4, 5,  6,  7,    8,
                                                          9, 10, 11, 3, 12, 13, true, 2};
        p.router.step(RouterStep::power_cost) = {false, 2, 4};
        p.router.necked_clearance = 8;
        p.router.loop_count = 99;
        bytes += i16({8, 1, 1, 1, 0, 2, 4, 1, 1, 3, 1, 1, 1, 1, 1, 6, 1, 1, 3, 1, 1, 3, 1, 1, 3}) +
                 i16({23, 20}) + field(i32({200, 75, 200, 1}), 7 * 80) + field(i32({50}), 15 * 80) +
                 i32({1, 2, 3, 4, 5, 0, 6, 7, 8, 0, 9, 10, 11, 3, 12, 13, 1, 2, 0, 0}) +
                 i16({6, 2, 1, 1, 1, 2, 0, 1, 0, 2, 0, 1, 0}) + i32({10, 8, 50}) + i16({99}) + i32({1}) +
                 i16({2, 7}) + i32({0});
    }
    if (version > 26019) {
        p.auto_45 = true;
        p.grid_mode = GridMode::user;
        bytes += i32({1, 5});
    }
    return {{.parameters = p}, block(1, bytes)};
}

// Circuit and no_circuit are two forms of the same block type, so both are needed.
std::vector<Sample> samples()
{
    return {parameters(),       parts(),   nets_and_names(), outlines(),   profile(),         artwork(),
            routes_and_flags(), devices(), circuit(),        no_circuit(), router_interface()};
}

TEST(DesignFile, EveryDataSetHasItsBytes)
{
    for (const Sample& sample : samples()) {
        SCOPED_TRACE("block type " + std::to_string(sample.bytes[0]));
        // The file has a single data set, so this also shows that the others keep their defaults.
        // Encoding writes the other blocks too, hence the search for a substring.
        EXPECT_EQ(decoded(sample.bytes), sample.design);
        EXPECT_THAT(encode_design(sample.design), HasSubstr(sample.bytes));
    }
}

TEST(DesignFile, BlocksAreWrittenInOrderBetweenTheVersionAndTheEnd)
{
    const std::string bytes = encode_design({});
    ByteCursor in{bytes};
    EXPECT_EQ(in.get_i32(), 26023);
    std::string types;
    while (!in.at_end()) {
        types += std::to_string(in.get_i32()) + ' ';
        // A block header is the type, the length of the body and 16 more bytes. The length does
        // not include the header, so both are skipped to reach the next type.
        in.skip(in.get_i32() + 16);
    }
    // Type 7 comes 16 times, once for each layer, even in an empty design.
    EXPECT_EQ(types, "1 2 3 4 5 6 " + times(16, "7 ") + "8 9 10 11 12 65535 ");
    EXPECT_EQ(decoded(""), Design{});
}

/// `bytes` with the one `from` in it replaced.
std::string replaced(std::string bytes, const std::string& from, const std::string& to)
{
    // The text must occur exactly once, or the edit could land in another field. If it is missing,
    // the failure is recorded and std::string::replace then throws std::out_of_range.
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos);
    EXPECT_EQ(bytes.find(from, at + 1), std::string::npos);
    return bytes.replace(at, from.size(), to);
}

TEST(DesignFile, WhatNoFieldHoldsComesBackAsRead)
{
    const int high_display_bits = static_cast<int>(0xC000A500u);
    std::string parameter_block = parameters().bytes;
    // Each replacement has the length of what it replaces, so later fields stay where they were.
    // For example, four integers and 64 zeros make 80 bytes, as do five integers, 56 zeros and one
    // more integer.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {i32({0x82, 2}), i32({0x82 | high_display_bits, 2 | 0x7C})},
             {i32({200, 75, 200, 1}) + zeros(64), i32({200, 75, 200, 1, 7}) + zeros(56) + i32({9})},
             {i32({50}) + zeros(76), i32({50, 0, 5}) + zeros(64) + i32({6})},
             {i32({5, 0, 6, 7, 8, 0, 9}), i32({5, 21, 6, 7, 8, 22, 9})},
             {i32({1, 2, 0, 0}) + i16({6}), i32({1, 2, 23, -24}) + i16({6})},
         })
        parameter_block = replaced(parameter_block, from, to);

    // Puts values into the body that the fields cannot express, such as 77 in a word that was 0
    // and text after the terminator of a name. The explicit length 9 keeps the bytes behind that
    // null.
    const std::string cct_body = i16({2}) + field(u8({0, 1, 3, 9}), 16) + i16({1, 0, 3, 0, 77}) +
                                 i32({1 << 30, 12}) + i16({5, 50, 2, 3}) + i32({51, 26, -1, 255}) + i16({4}) +
                                 field(std::string("work\0junk", 9), 20) + field("save.do", 22);
    Design design = decoded(parameter_block + block(12, cct_body));
    // The empty parts block is added to the expected bytes to show that the parameter block is
    // followed directly by the next one.
    EXPECT_THAT(encode_design(design), HasSubstr(parameter_block + block(2, i32({0}))));
    EXPECT_THAT(encode_design(design), HasSubstr(block(12, cct_body)));

    // A changed field replaces its own bytes and leaves the rest as read. Changing the name
    // rewrites its whole 20 bytes, so the junk behind the old name goes.
    design.cct.track_clearance = 13;
    design.cct.work_file_name = "other";
    const std::string changed = replaced(replaced(cct_body, i32({12}), i32({13})),
                                         field(std::string("work\0junk", 9), 20), field("other", 20));
    EXPECT_THAT(encode_design(design), HasSubstr(block(12, changed)));
    EXPECT_EQ(decoded(block(12, changed)).cct.track_clearance, 13);

    // A switch turned on keeps the bits beside it.
    design.parameters.display.part_pads = true;
    // The part_pads switch is the bit 0x10, so 0x82 becomes 0x92 beside the unknown bits.
    EXPECT_THAT(encode_design(design), HasSubstr(i32({0x92 | high_display_bits, 2 | 0x7C})));
}

TEST(DesignFile, OlderVersionsLackLaterFields)
{
    // The versions lie on both sides of each limit, for instance 26007 and 26008, so a comparison
    // that is off by one fails.
    for (const int version : {26004, 26005, 26007, 26008, 26011, 26012, 26013, 26014, 26019, 26020})
        EXPECT_EQ(decoded(parameters(version).bytes, version), parameters(version).design) << version;
    // A short block under the current version also decodes: the end of the block stops the
    // reading, and the remaining fields keep their defaults.
    EXPECT_EQ(decoded(parameters(26004).bytes, 26023), parameters(26004).design);
    EXPECT_EQ(decoded(devices(false).bytes, 26001), devices(false).design);
}

TEST(DesignFile, OddButHarmlessContentIsTolerated)
{
    EXPECT_EQ(decoded(block(12, times(100, "x"))).cct, CctSettings{});
    // A flag takes 10 bytes, so 2000 zeros do hold the 200 that are announced. Those above
    // max_error_flags are dropped without an error.
    EXPECT_THAT(decoded(block(9, i16({200}) + zeros(2000))).flags, SizeIs(max_error_flags));
    // A name is cut to eight letters. Reading B correctly shows that the four surplus letters were
    // still consumed.
    EXPECT_THAT(decoded(block(4, i32({2}) + str("TWELVELETTER") + str("B"))).names,
                ElementsAre("TWELVELE", "B"));
    // With one name in the file, number 1 is kept and number 2 becomes unnamed_net.
    EXPECT_THAT(decoded(block(4, i32({1}) + str("A")) + block(3, i32({2, 0}) + i16({2, 1, 0, 1, 2, 0}))).nets,
                ElementsAre(NetRecord{unnamed_net, 1}, NetRecord{1, 2}));
    // An item of the unknown kind 15 is passed over. The via after it loses its net code 77 and
    // its stored flag and comes back marked new.
    EXPECT_THAT(decoded(block(6, zeros(12) + u8({15, 0}) + i16({0, 0}) + u8({4, 0}) + i16({4, 77, 1}) +
                                     i32({1, 2}) + end_of_items))
                    .profile,
                ElementsAre(marked_new(make_via({1, 2}))));

    Design design = circuit().design;
    // ADRIFT refers to wire 5, which page 1 does not have, and the round trip drops it. It is put
    // in front so that CLK moves to index 1 in memory and must still come back attached to its own
    // point.
    design.circuit->signal_names.insert(design.circuit->signal_names.begin(), {"ADRIFT", 1, {}, 5, 0});
    EXPECT_EQ(decode_design(encode_design(design)).design.circuit, circuit().design.circuit);
}

TEST(DesignFile, BadCountsAndIndexesAreRefused)
{
    // A complete 60-byte header, no devices, no signal names and one page, so that the cases below
    // fail in the page that follows.
    const std::string circuit_start = times(8, i16({4})) + zeros(44) + i16({0, 0, 1});
    const std::pair<std::string, const char*> cases[] = {
        {block(13, ""), "Unknown block type in design file"},
        {i32({2, -1, 0, 0, 0, 0}), "ends too early"},
        {block(2, i32({0x7FFFFFFF})), "count"},
        {block(2, i32({1}) + u8({33}) + zeros(17)), "part prefix"},
        {block(4, i32({1}) + "ABC"), "ends too early in the net names"},
        {block(5, i32({1}) + str("A") + end_of_items + i32({1}) + u8({16}) + zeros(10)), "layer"},
        {block(6, zeros(12) + u8({10, 0}) + i16({0, 0, -1}) + end_of_items), "count"},
        {block(6, zeros(12) + u8({9, 0}) + i16({0, 0}) + i32({5, 5, -1}) + end_of_items), "radius"},
        {block(6, zeros(12) + u8({10, 0}) + i16({0, 0, 1}) + i32({5, -1'000'001}) + end_of_items),
         "coordinate"},
        {block(6, zeros(12) + u8({8, 0}) + i16({0, 0, 1}) + i32({5, 5, 1 << 30}) + end_of_items),
         "coordinate"},
        {block(6, zeros(12) + u8({11, 0}) + zeros(14) + i32({100'001}) + str("A") + end_of_items), "size"},
        {block(7, i16({16}) + zeros(12) + end_of_items), "layer"},
        {block(8, i32({1}) + zeros(22) + i32({16, 0})), "size index"},
        {block(11, circuit_start + i16({9})), "page"},
        {block(11, circuit_start + i16({1}) + i32({1}) + zeros(40)), "device index"},
        {block(11, circuit_start + i16({1}) + i32({0, 0}) + i16({1, 0}) + zeros(40)), "signal name index"},
    };
    // Each bad block comes after a good profile. The reading must fail with its reason yet keep
    // the profile exactly as it was, even when the bad block is a second profile.
    for (const auto& [bytes, reason] : cases) {
        const DesignReading reading = decode_design(design_file(profile().bytes + bytes));
        EXPECT_THAT(reading.status.reason(), HasSubstr(reason));
        EXPECT_EQ(reading.design, profile().design) << reason;
    }
}

TEST(DesignFile, WhatIsSavedCanBeReopened)
{
    const ScratchFolder folder;
    const std::string path = folder.path("job.t2");
    Design design;
    // Sizes and coordinates at their limits can be saved. The origin of a view is not held to the
    // limit for items, and the net code above max_net_code is accepted but comes back as none.
    design.parameters.sizes[1].track = max_stored_size;
    design.parameters.home_view.origin = {-20'000'000, 5};
    design.layers[top_layer] = {make_track(1, {{-max_stored_coordinate, 0}, {0, 0}}, max_net_code + 2)};
    ASSERT_TRUE(write_design_file(path, design));

    // One step past the limit makes the write fail. The reading that follows still finds the
    // earlier design, so a refused save must leave the old file in place.
    --design.layers[top_layer][0].points[0].x;
    EXPECT_THAT(write_design_file(path, design).reason(), HasSubstr("too large"));
    const DesignReading reopened = read_design_file(path);
    ASSERT_TRUE(reopened.status) << reopened.status.reason();
    EXPECT_EQ(reopened.design.layers[top_layer],
              ItemList{make_track(1, {{-max_stored_coordinate, 0}, {0, 0}})});
}

TEST(DesignFile, TruncationFailsAndWhatDamageYieldsCanBeSavedAndReopened)
{
    for (const Sample& sample : samples()) {
        const std::string whole = design_file(sample.bytes);
        // Limits the work to about 500 positions for each sample: a file of 1200 bytes gives a
        // stride of 3 and 400 positions.
        const size_t stride = 1 + whole.size() / 500;
        for (size_t at = 0; at < whole.size(); at += stride) {
            // The end block makes each cut detectable, even one that falls between two blocks.
            EXPECT_FALSE(decode_design(whole.substr(0, at)).status);
            // Damage may or may not be reported, so the status is ignored here. What counts is
            // that the resulting design can be encoded and read again, which needs the decoder to
            // let through no value that it would later refuse.
            const Design damaged = decode_design(std::string{whole}.replace(at, 1, "\xFF")).design;
            EXPECT_TRUE(decode_design(encode_design(damaged)).status) << at;
        }
    }
}

} // namespace
} // namespace tessel
