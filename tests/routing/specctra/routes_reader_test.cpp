/*
 * Feeds routes text to cct::rou_read and checks the board it gives, along with the messages
 * gathered on the way. The fixture holds one small design against which the text is read; read()
 * returns the board or nothing and leaves the messages in report, so a test looks at report right
 * after the read it belongs to. The last test starts from the other end: it writes a design file,
 * turns its wiring section into a routes text and expects the same copper back.
 */
#include "routing/specctra/routes_reader.h"

#include "platform/text.h"
#include "routing/specctra/design_sections.h"
#include "routing/specctra/options.h"
#include "support/board_builder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* host = "(parser (host_cad KADMOOR_TESSEL) (host_version 2.6_beta))";
constexpr int signal_width_index = 1; // The first of 12 thou.

class SpecctraRoutes : public testing::Test {
protected:
    // Entry 9 is emptied so that a width the table lacks has somewhere to go: in the first test
    // 170 at 10 to the thou is 17, and it turns up in this entry.
    SpecctraRoutes() { design.parameters.sizes[9].track = 0; }

    // Overwrites report on each call, also when no board comes back, so messages do not pile up
    // when a test reads several texts.
    std::optional<cct::RoutedBoard> read(const std::string& text)
    {
        CctStatusBox box;
        CctReport reading{CctReport::Direction::from_router, box};
        auto board = cct::rou_read(text, design, "2.6a", reading);
        report = reading.text();
        return board;
    }

    // Puts the host first, because the reader refuses a network section that comes before it.
    static std::string routes(const std::string& sections)
    {
        return "(routes board " + (host + sections) + ")";
    }

    // Must stay declared ahead of design, whose initialiser uses it: members are initialised in
    // order of declaration.
    const Item pad = make_pad(ItemKind::square_pad, 1, {5, 5});
    Design design = BoardBuilder{}
                        .net("A", {})
                        .power_net("VCC", {})
                        .item(top_layer, pad)
                        .track(top_layer, {{1, 1}, {2, 2}})
                        .track(bottom_layer, {{3, 3}, {4, 4}})
                        .via({7, 7})
                        .design();
    std::string report;
};

// Coordinates are tenths of a thou here and lose their fraction towards zero: 12345 becomes 1234
// and -19 becomes -1. Only lay1 is named in structure_out, so its old track goes while its pad
// stays; lay2 keeps its old track and gains the new one. The one-point path and the SQ01 via leave
// no item.
TEST_F(SpecctraRoutes, TheNamedLayersAndTheViasAreReplaced)
{
    const auto board = read(routes(R"(
        (resolution MIL 10) # a comment (with a parenthesis
        (structure_out (layer lay1 (type signal)) (rule (width 120)))
        (library_out (padstack RO00 (shape (circle lay1 400))))
        (network_out
          (net SIG_1 (wire (path lay1 120 12345 -19 200 300)) (wire (path lay1 120 5 5)))
          (net other
            (via RO00 10 20 30 40 (net VCC) (type fix)) (via SQ01 1 1)
            (wire (path lay2 170 0 0 10 10) (net VCC) (type normal))))
    )"));
    ASSERT_TRUE(board);
    EXPECT_EQ(report, "");
    // The net clause inside the via and the wire outranks the enclosing net, which the design does
    // not have: both items get code 2, that of VCC.
    Item vias{{.kind = ItemKind::round_pad, .net_code = 2, .fixed = true, .area = true}, {{1, 2}, {3, 4}}};
    Item power{{.size_index = 9, .net_code = 2, .area = true}, {{0, 0}, {1, 1}}};
    EXPECT_THAT(board->layers[0], ElementsAre(vias));
    EXPECT_THAT(board->layers[1],
                ElementsAre(pad, make_track(signal_width_index, {{1234, -1}, {20, 30}}, 1)));
    EXPECT_THAT(board->layers[2], ElementsAre(design.layers[2][0], power));
    EXPECT_EQ(board->sizes[9].track, 17);
}

// A step of 0.0254 mm is 1 thou, so point number x lies at x. A track item is cut after 511
// points, 0 to 510, and the next one repeats point 510 to keep the copper joined. A via list has
// no joint to keep, so its second item starts at 511.
TEST_F(SpecctraRoutes, LongPathsAndViaListsGoOnInNewItems)
{
    std::string points;
    for (int x = 0; x < 600; ++x)
        points += strprintf(" %g 25.4", x * 0.0254);
    const auto board = read(routes("(unit mm)(network_out (net x (wire (path lay3 0.3048" + points +
                                   ") (net SIG_1) (type fix)) (via RO00" + points + ")))"));
    ASSERT_TRUE(board);
    const ItemList& tracks = board->layers[3];
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_TRUE(tracks[1].fixed && tracks[0].header() == tracks[1].header());
    EXPECT_EQ(tracks[0].points.back(), (Point{510, 1000}));
    EXPECT_EQ(tracks[1].points.front(), (Point{510, 1000}));
    EXPECT_EQ(tracks[1].points.back(), (Point{599, 1000}));
    ASSERT_EQ(board->layers[0].size(), 2u);
    EXPECT_EQ(board->layers[0][1].points.front(), (Point{511, 1000}));
}

TEST_F(SpecctraRoutes, AFileThatIsCutShortOrNamesNoHostGivesNothing)
{
    const std::string sections = "(structure_out (layer lay1 (type signal)))"
                                 "(network_out (net SIG_1 (wire (path lay1 9 0 0 1 1)) (via RO00 1 1)))";
    const std::string whole = routes(sections);
    // Tries each proper prefix, from the empty text to the one that lacks just the last
    // parenthesis.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(read(whole.substr(0, length))) << length;
        EXPECT_THAT(report, HasSubstr("ERROR : "));
    }
    EXPECT_FALSE(read("(routes " + std::string{"board "} + sections + host + ")"));
    EXPECT_EQ(report, "ERROR : network section found before cad system info\n");
    EXPECT_FALSE(read("(routes board (structure_out (layer lay1 (type signal))))"));
    EXPECT_EQ(report, "ERROR : Bad or missing host cad name\n");
}

// Unlike a text that is cut short, these faults still give a board, with the top layer as the
// design had it.
TEST_F(SpecctraRoutes, OtherFaultsAreReportedAndPassedOver)
{
    const std::pair<const char*, const char*> cases[] = {
        {"(unit furlong)", "ERROR : furlong is an illegal unit\n"},
        {"(resolution mil 0)", "ERROR : 0 is an illegal resolution multiplier\n"},
        {"(resolution mil 1.5)", "ERROR : 1.5 is an illegal integer\n"},
        {"(unit)", "ERROR : unexpected end of section\n"},
        {"(colours (red 1))", "WARNING : section colours unrecognised\n"},
        {"(parser (host_version 2.7))", "WARNING : versions not the same !\n"},
        {"(structure_out (layer lay16 (type signal)))", "ERROR : lay16 is an illegal layer name\n"},
        {"(network_out (net x (wire (path lay0 8 0 0 1 1))))", "ERROR : lay0 is an illegal layer name\n"},
        {"(network_out (net x (wire (path lay1 8 0 0 1e99 1))))", "ERROR : 1e99 is an illegal value\n"},
        {"(network_out (net x (net_number 4096)))", "ERROR : 4096 is an illegal integer\n"},
    };
    for (const auto& [section, expected] : cases) {
        const auto board = read(routes(section));
        EXPECT_EQ(report, expected);
        ASSERT_TRUE(board) << section;
        EXPECT_EQ(board->layers[top_layer], design.layers[top_layer]) << section;
    }
}

/// The wires and vias of a design file's wiring section, each put in a net of its own, as a routes file
/// from a router that has left every connection as it found it.
std::string routes_of_own_wiring(const std::string& design_file)
{
    const std::string_view text = design_file;
    std::string nets;
    size_t at = text.find("(wiring");
    EXPECT_NE(at, text.npos);
    // A closing parenthesis met between two items is the end of the wiring section and stops the
    // walk.
    for (at = text.find('(', at + 1); at != text.npos; at = text.find_first_of("()", at)) {
        if (text[at] == ')')
            break;
        size_t end = at;
        // Runs to the parenthesis that closes the item. The test of end == at lets the first pass
        // through, when depth is still 0.
        for (int depth = 0; end == at || depth > 0; ++end)
            depth += text[end] == '(' ? 1 : text[end] == ')' ? -1 : 0;
        const std::string_view item = text.substr(at, end - at);
        // Relies on a net clause in the item: (via V 1 2 (net A)) becomes (net A (via V 1 2 (net
        // A))).
        const size_t name = item.find("(net ") + 5;
        nets += "(net " + std::string{item.substr(name, item.find(')', name) - name)} + " " +
                std::string{item} + ")";
        at = end;
    }
    // Both layers are named so that the tracks read replace the old ones instead of being added to
    // them.
    return "(routes board " + std::string{host} + "(resolution mil 1)" +
           "(structure_out (layer lay1 (type signal)) (layer lay2 (type signal)))(network_out " + nets + "))";
}

TEST_F(SpecctraRoutes, ARouterThatChangesNothingGivesTheSameCopperBack)
{
    Item fixed = make_track(11, {{100, 100}, {100, 300}, {400, 600}}, 2);
    fixed.fixed = true;
    // Both holes go in one item with area set, as the reader gives back the vias of a power net;
    // two separate items would not compare equal.
    Item vias = make_via({100, 300}, 2);
    vias.points.push_back({700, 100});
    vias.area = true;
    design = BoardBuilder{}
                 .profile({0, 0}, {900, 800})
                 .part("R1", "AXIAL", {100, 100})
                 .part("R2", "AXIAL", {500, 100})
                 .net("A", {"R1.2", "R2.1"})
                 .power_net("VCC", {"R1.1", "R2.2"})
                 .pads()
                 .item(top_layer, make_track(signal_width_index, {{500, 100}, {500, 250}, {520, 270}}, 1))
                 .item(bottom_layer, fixed)
                 .item(drilled_layer, vias)
                 .design();
    // The new design has lost the fixture's empty entry. With it restored, a width wrongly taken
    // for a new one would fill it and show when the sizes are compared.
    design.parameters.sizes[9].track = 0;
    design.cct = cct_factory_defaults();
    CctStatusBox box;
    CctReport writing{CctReport::Direction::to_router, box};
    const std::string design_file = cct::design_file_text(design, "board", "1.0", writing);
    ASSERT_EQ(writing.text(), "");

    const auto board = read(routes_of_own_wiring(design_file));
    ASSERT_TRUE(board);
    EXPECT_EQ(report, "");
    EXPECT_EQ(board->layers, design.layers);
    EXPECT_EQ(board->sizes, design.parameters.sizes);
}

} // namespace
} // namespace tessel
