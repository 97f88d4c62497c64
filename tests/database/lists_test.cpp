/*
 * Follows a typed pin reference such as R12.3 to a part, a place on the board and a net. The text
 * is split into prefix index, part number and pin number. From these PinLocator goes through the
 * part to a pad of its outline, and the net lookup answers with a name or with the reason why
 * there is none. Prefix index 0 stands for no prefix.
 */
#include "database/net_lookup.h"
#include "database/pins.h"
#include "support/board_builder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using namespace testing;

TEST(PartRef, TextGivesPrefixNumberAndPin)
{
    const PartPrefixTable prefixes = sample_parameters().prefixes;
    // Prefixes match in either case, ICX1 still counts as IC, and a pin that is not a positive
    // number gives 0, just as an absent one does.
    const std::pair<const char*, NetPin> cases[] = {{"r12.3", {{2, 12}, 3}}, {"ICX1", {{1, 1}, 0}},
                                                    {"12", {{0, 12}, 0}},    {"R12.x", {{2, 12}, 0}},
                                                    {"R1.-4", {{2, 1}, 0}},  {"", {}}};
    for (const auto& [text, pin] : cases)
        EXPECT_EQ((NetPin{{job_part_prefix_index(prefixes, text), job_part_ref_number(text)},
                          job_pin_ref_number(text)}),
                  pin)
            << text;
    EXPECT_EQ(job_pin_ref_text(prefixes, {1, 2047}, 14), "IC2047.14");
    EXPECT_EQ(job_part_ref_text(prefixes, {0, 5}), "5");
}

TEST(PartRef, AnUnknownPrefixIsAddedOnRequest)
{
    PartPrefixTable prefixes = sample_parameters().prefixes;
    std::vector<std::string> asked;
    // The returned function refers to the shared list but holds its own copy of yes, so it records
    // each question and gives the same answer every time.
    const auto answering = [&](bool yes) {
        return [&asked, yes](const UserQuestion& question) {
            asked.push_back(question.text);
            return yes;
        };
    };
    EXPECT_EQ(job_part_prefix_index_add(prefixes, "zq7", answering(false)), 0);
    EXPECT_EQ(job_part_prefix_index_add(prefixes, "zq7", answering(true)), 7);
    // Found at index 7 without a question, which is why the list ends with four entries and not
    // five.
    EXPECT_EQ(job_part_prefix_index_add(prefixes, "ZQ8", answering(true)), 7);
    prefixes.fill({"A"});
    // With a full table the question about 'B' still comes first; yes then leads to the message
    // and to index 0.
    EXPECT_EQ(job_part_prefix_index_add(prefixes, "B1", answering(true)), 0);
    EXPECT_THAT(asked, ElementsAre(HasSubstr("'ZQ'"), HasSubstr("'ZQ'"), HasSubstr("'B'"),
                                   HasSubstr("table is full")));
}

TEST(PartRef, ReferencesAreOrderedByTheirNumbers)
{
    EXPECT_LT(job_ref_compare("C2", "C10"), 0);
    EXPECT_LT(job_ref_compare("C10", "R1"), 0);
    EXPECT_GT(job_ref_compare("10", "9"), 0);
    EXPECT_EQ(job_ref_compare("U1", "U01"), 0);
}

TEST(Pins, FollowThePartsMirrorAndTurns)
{
    const OutlinePad pad{top_layer, {ItemKind::round_finger_horizontal, 3}, {30, 10}};
    // The quarter turn takes {30, 10} to {10, -30}, and the finger changes direction.
    EXPECT_EQ(place_pad({.position = {1000, 1000}, .rotation = 1}, pad),
              (PlacedPad{{1010, 970}, top_layer, {ItemKind::round_finger_vertical, 3}}));
    // 6 is mirroring plus a half turn: the offset becomes {30, -10}, the pad changes sides and the
    // finger stays horizontal.
    EXPECT_EQ(place_pad({.position = {1000, 1000}, .rotation = 6}, pad),
              (PlacedPad{{1030, 990}, bottom_layer, pad.style}));
    EXPECT_EQ(place_pad({.rotation = 4}, {}).layer, drilled_layer);
}

TEST(Pins, NeedAPlacedPartAndAUsedPad)
{
    BoardBuilder board;
    // An exact spelling wins: R2 gets this 'axial' with its unused pad, while the 'Axial' of R1
    // equals neither name and finds the AXIAL outline, whose second pad lies 400 to the right.
    const Design design = board.outline({"axial", {{unused_pad_layer}}})
                              .part("R1", "Axial", {100, 100})
                              .part("R2", "axial", {100, 100})
                              .part("R3", "AXIAL")
                              .part("R4", "NONE", {100, 100})
                              .design();
    const PinLocator locator{design.parts, design.outlines};
    EXPECT_EQ(locator.locate(board.pin("R1.2")).value().position, (Point{500, 100}));
    for (const char* pin : {"R1.0", "R1.3", "R2.1", "R3.1", "R4.1", "R5.1"})
        EXPECT_FALSE(locator.locate(board.pin(pin))) << pin;
}

TEST(NetLookup, ATypedPinGivesItsNetOrTheReason)
{
    const Design design = BoardBuilder{}
                              .part("IC1", "DIL8", {5, 6})
                              .net("CLK", {"IC1.1"})
                              .net("", {"IC1.2"})
                              .power_net("GND", {"IC1.4"}, 3)
                              .design();
    // '1.2' has no prefix and still reaches IC1, whose pin 2 is in the net without a name.
    const std::pair<const char*, const char*> cases[] = {{"ic1.1", "CLK"},
                                                         {"1.2", "Unnamed net."},
                                                         {"IC1.4", "GND Power Plane."},
                                                         {"IC1.5", "Pin not used in wiring list"},
                                                         {"IC2.1", "Part not found"}};
    for (const auto& [typed, text] : cases)
        EXPECT_EQ(job_pin_net(typed, design.parts, design.nets, design.names, design.parameters).text, text);
    EXPECT_EQ(job_net_name_by_code(3, design.nets, design.names, design.parameters).text, "GND");
    EXPECT_TRUE(job_net_name_by_code(4, design.nets, design.names, design.parameters).rings_bell());
}

} // namespace
} // namespace tessel
