/*
 * Checks DXF output and input by way of short texts. written() boils a layer's file down to one
 * line, and dxf_file() turns one line into a whole file for the reader. An arc is held as its two
 * ends and the signed height of its bow, while the file has a bulge or angles, so the expected
 * numbers for arcs come from that conversion. The transfer test works on the open job and a
 * scratch folder.
 */
#include "database/job.h"
#include "geometry/vector_font.h"
#include "outputs/dxf/dxf_reader.h"
#include "outputs/dxf/dxf_transfer.h"
#include "outputs/dxf/dxf_writer.h"
#include "platform/text.h"
#include "support/board_builder.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// A file from its codes and values, parted by blanks.
std::string dxf_file(const std::string& pairs)
{
    // Each blank becomes a line break, so no value in pairs may hold one.
    std::string text = "0 SECTION 2 ENTITIES " + pairs + " 0 ENDSEC 0 EOF ";
    std::ranges::replace(text, ' ', '\n');
    return text;
}

/// The entities of one item in thou, without what is the same in all.
std::string written(int layer, const Item& item, bool at_width)
{
    const std::string file = dxf_layer_text(BoardBuilder{}.item(layer, item).design(), layer,
                                            {.units = DxfUnits::thou, .artwork_at_width = at_width});
    const auto lines = split_lines(file);
    std::string brief;
    // Steps over the section head of four lines and stops before the four that end the file; what
    // is left goes in pairs of code and value.
    for (size_t line = 4; line + 4 < lines.size(); line += 2) {
        const int code = leading_int(lines[line]);
        std::string value{lines[line + 1]};
        if (value.ends_with(".000"))
            value.resize(value.size() - 4);
        // Names, texts and coordinates have codes below 40 and go bare; the others keep their
        // code, as in 40=30. The layer (8) and the flag that vertices follow (66) are dropped.
        if (code != 8 && code != 66 && value != "VERTEX" && value != "SEQEND")
            brief += (code < 40 ? " " : strprintf(" %d=", code)) + value;
    }
    return std::string{trimmed(brief)};
}

TEST(DxfWriter, EachKindHasItsOutlineAndItsShapeAtWidth)
{
    struct Case {
        int layer;
        Item item;
        const char* outline;
        const char* at_width;
    };
    const auto pad = [](ItemKind kind) { return make_pad(kind, 1, {}); };
    Item turned_circle = make_circle(1, {}, 50);
    // The rim point moves to the bottom, yet the shape at width still starts at -50 0: only the
    // radius counts.
    turned_circle.points[0] = {0, -50};
    const Case cases[] = {
        {0, pad(ItemKind::round_pad), "CIRCLE 0 0 40=30", "POLYLINE 70=1 40=14 41=14 -23 0 42=1 23 0 42=1"},
        {1, pad(ItemKind::square_pad), "POLYLINE 70=1 30 -30 30 30 -30 30 -30 -30",
         "POLYLINE 70=1 40=30 41=30 15 -15 15 15 -15 15 -15 -15"},
        {1, pad(ItemKind::round_finger_horizontal), "POLYLINE 70=1 -28 -12 28 -12 42=1 28 12 -28 12 42=1",
         "POLYLINE 70=1 40=12 41=12 -28 -6 28 -6 42=1 28 6 -28 6 42=1"},
        {1, pad(ItemKind::round_finger_vertical), "POLYLINE 70=1 -12 -28 42=1 12 -28 12 28 42=1 -12 28",
         "POLYLINE 70=1 40=12 41=12 -6 -28 42=1 6 -28 6 28 42=1 -6 28"},
        {1, pad(ItemKind::square_finger_vertical), "POLYLINE 70=1 12 -40 12 40 -12 40 -12 -40",
         "POLYLINE 70=1 40=12 41=12 6 -34 6 34 -6 34 -6 -34"},
        {1, make_track(1, {{1, 2}, {3, 4}}), "LINE 1 2 3 4", "POLYLINE 40=12 41=12 1 2 3 4"},
        {1, make_arc_track(1, {{0, 0}, {0, 0}, {100, 0}}, {9, 50}), "POLYLINE 0 0 42=0 0 0 42=-1 100 0",
         "POLYLINE 40=12 41=12 0 0 42=0 0 0 42=-1 100 0"},
        {1, turned_circle, "CIRCLE 0 0 40=50", "POLYLINE 70=1 40=12 41=12 -50 0 42=1 50 0 42=1"},
        {0, make_via({}), "", ""},
        {3, pad(ItemKind::antipad), "", ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(written(each.layer, each.item, false), each.outline);
        EXPECT_EQ(written(each.layer, each.item, true), each.at_width);
    }
}

TEST(DxfWriter, ATextIsFittedToItsLengthOnTheBoard)
{
    font_set({.metrics = {.advance = 12, .height_unit = 10, .character_width = 8}});
    // 72=5 fits the text between two points. The length is one advance and one character width at
    // a scale of 100 / 10: (12 + 8) * 10 = 200.
    EXPECT_EQ(written(1, make_text(1, {}, 100, 1, "AB"), false), "TEXT 0 0 40=100 AB 72=5 0 -200");
    EXPECT_EQ(written(1, make_text(1, {}, 100, 4, "AB"), false), "TEXT 0 0 40=100 AB 71=2 72=5 -200 0");
    EXPECT_EQ(written(1, make_text(1, {}, 100, 5, "AB"), false), "TEXT 0 0 40=100 AB 71=4 72=5 0 200");
    // The font is shared by the whole program and would otherwise stay set for later tests.
    font_free();
}

TEST(DxfWriter, TheProfileReadsBackWithoutItsRoutPath)
{
    Design design{.profile = {make_track(0, {{100, 100}, {901, 100}, {901, 703}})}};
    design.profile.push_back(make_arc_track(0, {{0, 0}, {200, 0}, {200, 400}}, {100, -200}));
    design.profile.push_back(make_circle(0, {300, 300}, 77));
    // Copied before the rout path goes in, since that must not come back.
    const ItemList expected = design.profile;
    design.profile.push_back(make_track(profile_rout_index, {{0, 0}, {5, 5}}));
    for (const DxfUnits units :
         {DxfUnits::inches, DxfUnits::thou, DxfUnits::centimetres, DxfUnits::millimetres}) {
        const std::string file = dxf_profile_text(design, {.units = units, .artwork_at_width = true});
        EXPECT_THAT(
            file,
            StartsWith("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nPOLYLINE\r\n  8\r\n0\r\n 66\r\n1\r\n"));
        EXPECT_EQ(dxf_read_profile(file, units, {}).items, expected);
    }
}

TEST(DxfReader, EntitiesBecomeOutlineItems)
{
    const std::string corner = " 0 VERTEX 10 0 20 0 0 VERTEX 10 100 20 0 0 VERTEX 10 100 20 100";
    // Numbers come out as if a half were added and the fraction cut: -2.7 gives -2 and 2.5 gives
    // 3. A quarter arc of radius 100 bows by 100 - 70.7, or 29; from 450 degrees, which is 90, to
    // 0 it goes the long way, 100 + 70.7, or 171. A SOLID has its last two corners crosswise, so
    // they change places; a TRACE with both alike is a triangle. The unfinished polyline and the
    // LINE without a second end leave nothing.
    const std::pair<std::string, Item> cases[] = {
        {"0 LINE 10 -2.7 20 2.5 11 3 21 4", make_track(0, {{-2, 3}, {3, 4}})},
        {"999 " + std::string(100, 'x') + " 0 CIRCLE 10 5 20 5 40 30 0 TEXT 10 9 20 9 40 2",
         make_circle(0, {5, 5}, 30)},
        {"0 ARC 10 500 20 500 40 100 50 0 51 90", make_arc_track(0, {{600, 500}, {500, 600}}, {-29})},
        {"0 ARC 10 500 20 500 40 100 50 450 51 0", make_arc_track(0, {{500, 600}, {600, 500}}, {-171})},
        {"0 ARC 10 500 20 500 40 100 50 0 51 360", make_circle(0, {500, 500}, 100)},
        {"0 POLYLINE 10 9 20 9 70 1" + corner + " 0 SEQEND",
         make_track(0, {{0, 0}, {100, 0}, {100, 100}, {0, 0}})},
        {"0 POLYLINE 70 1" + corner + " 42 1 0 SEQEND",
         make_arc_track(0, {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, {0, 0, -70})},
        {"0 SOLID 10 0 20 0 11 9 21 0 12 0 22 9 13 9 23 9",
         make_track(0, {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}})},
        {"0 TRACE 10 0 20 0 11 9 21 0 12 0 22 9 13 0 23 9", make_track(0, {{0, 0}, {9, 0}, {0, 9}, {0, 0}})},
        {"0 POLYLINE" + corner + " 0 LINE 10 1 20 1 0 LINE 10 1 20 2 11 3 21 4",
         make_track(0, {{1, 2}, {3, 4}})},
    };
    for (const auto& [pairs, item] : cases) {
        const DxfProfile profile = dxf_read_profile(dxf_file(pairs), DxfUnits::thou, {});
        EXPECT_THAT(profile.items, ElementsAre(item)) << pairs;
        EXPECT_EQ(profile.problem, "");
    }
}

TEST(DxfReader, AFaultStopsTheReadingAndKeepsWhatCameBefore)
{
    std::string long_polyline = "0 POLYLINE";
    for (int vertex = 0; vertex < 256; ++vertex)
        long_polyline += " 0 VERTEX 10 1 20 1";
    const std::pair<std::string, const char*> cases[] = {
        {"0 LINE ten 1", "Invalid Group Code"},
        {"0 LINE 10 1 21 1", "Invalid Group Code"},
        {"0 LINE 10 nan 20 1", "Invalid Group Code"},
        {long_polyline + " 0 SEQEND", "Feature found with > 256 nodes"},
    };
    for (const auto& [pairs, problem] : cases) {
        // A good LINE comes first in each file: 1 inch is 1000 thou, and the offset of 5 makes it
        // 1005.
        const DxfProfile profile =
            dxf_read_profile(dxf_file("0 LINE 10 1 20 2 11 3 21 2 " + pairs), DxfUnits::inches, {5, 6});
        EXPECT_THAT(profile.items, ElementsAre(make_track(0, {{1005, 2006}, {3005, 2006}})));
        EXPECT_THAT(profile.problem, StartsWith(problem));
    }
}

TEST(DxfTransfer, FailuresAreToldAndLoseNothing)
{
    const ScratchFolder folder;
    BoardBuilder{}.profile({0, 0}, {100, 100}).open();
    const ItemList before = job().profile;
    Progress progress;
    std::vector<std::string> complaints;
    const auto complain = [&](const std::string& text, std::string_view) { complaints.push_back(text); };

    DxfSettings settings{.profile_in_mode = DxfProfileMode::overwrite,
                         .profile_out = {true, folder.path("out")}};
    // On Linux this device can be opened but takes no data, so the failure comes only with the
    // writing.
    settings.layers[1] = {true, "/dev/full"};
    settings.layers[2] = {false, folder.path("unwanted")};
    dxf_write_layers(settings, progress, complain);
    EXPECT_THAT(list_files(folder.path()), ElementsAre("out"));

    // LWPOLYLINE is not among the entities read, so this file yields no items, and overwriting
    // with it would empty the profile. The import finds it as "empty": the ending is added and the
    // case of letters does not matter.
    folder.write("EMPTY.DXF", dxf_file("0 LWPOLYLINE 10 0 20 0 10 1 20 1"));
    for (const char* name : {"missing", "empty"}) {
        settings.profile_in = {true, folder.path(name)};
        dxf_import_profile(settings, progress, complain);
    }
    EXPECT_THAT(complaints, ElementsAre(StartsWith("Cannot create DXF file /dev/full"),
                                        HasSubstr("missing.dxf)"), HasSubstr("has not been changed")));
    EXPECT_EQ(job().profile, before);
}

TEST(DxfSettings, TheParametersFileReadsBack)
{
    DxfSettings settings{{1001, -250}, true, DxfUnits::millimetres, DxfProfileMode::overwrite, true};
    settings.layers[15] = {true, "my board/top copper.dxf"};
    settings.profile_in = {true, ""};
    EXPECT_EQ(dxf_read_settings(dxf_write_settings(settings)), settings);
    // Inside a line VIAS: is not taken as a key; at the start of a line it is.
    EXPECT_EQ(dxf_read_settings("LAYER: 16 TRANSFER: YES FILENAME: VIAS: yes\nDXFUNITS: thou"),
              DxfSettings{});
    EXPECT_TRUE(dxf_read_settings("VIAS: yes").transfer_vias);
}

} // namespace
} // namespace tessel
