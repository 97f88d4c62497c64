/*
 * Exercises placement on small boards, from lay_prepare, which turns a design into a
 * PlacementState or a list of problems, to the operations that edit that state. The tests change
 * the state in place and read the links back, so the order of calls within a test matters. Signal
 * links are worked out from the parts as they stand, while power connections have to be made by
 * lay_power_reconnect first. The pattern test at the end needs only a prefix table.
 */
#include "layout/placement/part_edits.h"
#include "layout/placement/part_pattern.h"
#include "layout/placement/power_nets.h"
#include "layout/placement/preparation.h"
#include "layout/placement/rats_nest.h"
#include "layout/placement/unplaced_parts.h"
#include "support/gate_board.h"

#include <gmock/gmock.h>

namespace tessel::placement {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string heading = "Layout data preparation phase encountered problems.\n\n";

TEST(PlacementPreparation, ReportsOutlinesAndOnlyThenPins)
{
    BoardBuilder board;
    board.part("R1", "AXIAL").net("A", {"R1.3", "R9.1", "R1.2"});
    EXPECT_EQ(lay_prepare(board.design()).reason(),
              heading + "Bad pin number - R1.3\nReference to unknown part  - R9.1\n");

    // The pin errors above are still in the design but are no longer reported, since pins cannot
    // be checked until every outline is known. ODD is used by two parts and reported once.
    board.part("C1", "ODD").part("C2", "").part("C3", "ODD");
    EXPECT_EQ(lay_prepare(board.design()).reason(),
              heading + "No outline specified for part C2\nOutline ODD not found\n\n");
}

TEST(PlacementPreparation, APartOnAnAxisIsUnplacedAndTheWiringComesBackUnchanged)
{
    Design design = gate_board();
    // A zero in one coordinate is enough to make a part count as unplaced, and an unplaced part
    // also loses its fixed flag.
    design.parts[1].position.x = 0;
    design.parts[1].fixed = true;
    const PlacementState state = *lay_prepare(design);
    EXPECT_FALSE(state.parts[1].placed || state.parts[1].fixed);
    EXPECT_EQ(state.current_part, 1);
    EXPECT_EQ(lay_nets_to_refs(state), design.nets);
}

TEST(RatsNest, JoinsThePlacedPinsAndMeasuresSignalsOnly)
{
    PlacementState state = *lay_prepare(gate_board());
    lay_power_reconnect(state, {});
    // Lengths are horizontal plus vertical distance. The 1400, for example, is the link from
    // {2200, 2000} to {3300, 2300}: 1100 across and 300 up. The power connections just made add
    // nothing.
    EXPECT_EQ(lay_net_length(state, 0), 1000 + 1200 + 1400);
    // The probe measures as if part 2 stood at the given point, 500 nearer, and leaves its real
    // position alone, as the next check confirms.
    EXPECT_EQ(lay_net_length_probe(state, 2, {2000, 2500}), 500 + 700 + 1100);
    EXPECT_EQ(state.parts[2].position, (Point{2000, 3000}));

    lay_unplace(state, 2);
    // With part 2 off the board the first net has one placed pin left, so there is nothing to
    // join.
    EXPECT_THAT(lay_span_net(state, state.nets[0]), IsEmpty());
    EXPECT_THAT(lay_span_net(state, state.nets[1]), ElementsAre(Link{{2200, 2000}, {3300, 2300}}));
}

TEST(RatsNest, PowerConnectionsFollowPartsAndAreOnlyMadeOnRequest)
{
    PlacementState state = *lay_prepare(gate_board());
    const Net& vcc = state.nets[2];
    state.show_power = state.power_current = true;
    lay_power_reconnect(state, {});
    // No reconnection follows this move. The stored connections name pins, not points, so the
    // link's end moves to y 1800 by itself.
    state.parts[0].position.y = 1500;
    EXPECT_THAT(lay_span_net(state, vcc), Contains(Link{{2000, 1800}, {3000, 2300}}));

    lay_unplace(state, 0);
    EXPECT_FALSE(state.show_power || state.power_current);
    lay_power_reconnect(state, {});
    // Placing the part again does not restore its power connection: there is still one link until
    // the next lay_power_reconnect makes it two.
    lay_place_current(state, {4000, 3000}, 0);
    EXPECT_THAT(lay_span_net(state, vcc), SizeIs(1));
    lay_power_reconnect(state, {});
    EXPECT_THAT(lay_span_net(state, vcc), SizeIs(2));
}

TEST(RatsNest, ThePowerBiasChoosesRows)
{
    // Two rails that lie nearer to each other than the pins along them do.
    BoardBuilder board;
    std::vector<std::string> pins;
    // Gives two rows of four pins, 1000 apart along the row and 500 between the rows, as J1 to J4
    // have y 1000 and J5 to J8 have y 1500.
    for (int i = 0; i < 8; ++i) {
        const std::string ref = "J" + std::to_string(i + 1);
        board.part(ref, "PIN", {1000 + i % 4 * 1000, 1000 + i / 4 * 500});
        pins.push_back(ref + ".1");
    }
    PlacementState state = *lay_prepare(board.power_net("GND", pins).design());
    const auto horizontal_links = [&](PowerTrackBias bias) {
        board.parameters().digitiser.power_bias = bias;
        lay_power_reconnect(state, board.parameters());
        return std::ranges::count_if(lay_span_net(state, state.nets[0]),
                                     [](const Link& link) { return link.from.y == link.to.y; });
    };
    // Eight pins need seven links. Unbiased, the four short links of 500 across the rows are taken
    // first, leaving three along them; with the horizontal bias both rows are joined fully, 3 + 3,
    // with one link across.
    EXPECT_EQ(horizontal_links(PowerTrackBias::unbiased), 3);
    EXPECT_EQ(horizontal_links(PowerTrackBias::horizontal), 6);
}

TEST(DynamicLinks, FindTheNearestPinAnewForATurnedPartThatIsNotPlacedYet)
{
    PlacementState state = *lay_prepare(gate_board());
    lay_unplace(state, 2);
    EXPECT_THAT(DynamicLinks(state, 2, 1).at({3300, 3000}), IsEmpty());

    state.show_signals = true;
    const DynamicLinks links{state, 2, 1};
    // Turned by 1, the part's second pin lies 400 below its first, at y 2600 here. At the next
    // position the nearest pin is on another part, so the search has to be made again for each
    // point.
    EXPECT_THAT(links.at({3300, 3000}), Contains(Link{{3300, 2600}, {3300, 2300}}));
    EXPECT_THAT(links.at({2200, 1900}), Contains(Link{{2200, 1500}, {2200, 2000}}));
    EXPECT_TRUE(links.fit(6));
    EXPECT_FALSE(links.fit(5));
}

TEST(PlacementWindow, TakesPartsOnItsEdgeAndSparesFixedOnes)
{
    PlacementState state = *lay_prepare(gate_board());
    state.parts[0].fixed = true;
    state.parts[1].rotation = orientation_mirror_bit | 3;
    const Box region{{2000, 2000}, {3000, 2500}};
    // The quarter turn exchanges the sides of the region, 1000 by 500 into 500 by 1000. Part 1
    // turns with it: rotation 3 wraps to 0 while the mirror bit is kept.
    lay_window_move(state, region, {{{4000, 4000}, {4500, 5000}}, true});
    EXPECT_EQ(state.parts[0].position, (Point{2000, 2000}));
    EXPECT_EQ(state.parts[1].position, (Point{4000, 4000}));
    EXPECT_EQ(state.parts[1].rotation, orientation_mirror_bit);
    EXPECT_EQ(state.parts[2].position, (Point{2000, 3000}));

    lay_window_remove(state, {{0, 0}, {9000, 9000}});
    EXPECT_EQ(lay_count_unplaced(state), 2);
    EXPECT_EQ(state.current_part, 1);
}

TEST(UnplacedParts, AreWalkedAsARingSinglyAndByPrefix)
{
    BoardBuilder board;
    board.part("IC1", "PIN").part("R1", "PIN", {100, 100}).part("R2", "PIN").part("R3", "PIN");
    board.part("C1", "PIN", {200, 200});
    PlacementState state = *lay_prepare(board.design());
    const struct {
        void (*step)(PlacementState&);
        // Only parts 0, 2 and 3 are unplaced. Stepping on from 3 skips the placed C1 and wraps to
        // 0, and stepping back by prefix from 0 lands on R2, the first of its group, not on R3.
        int from, to;
    } steps[] = {{lay_next_unplaced, 0, 2},     {lay_next_unplaced, 3, 0},     {lay_prev_unplaced, 0, 3},
                 {lay_next_prefix_group, 2, 0}, {lay_next_prefix_group, 0, 2}, {lay_prev_prefix_group, 3, 0},
                 {lay_prev_prefix_group, 0, 2}};
    for (const auto& [step, from, to] : steps) {
        state.current_part = from;
        step(state);
        EXPECT_EQ(state.current_part, to) << "from " << from;
    }
}

TEST(PartPattern, IsNormalisedAndMatchedWithoutBacktracking)
{
    const PartPrefixTable prefixes = sample_parameters().prefixes;
    EXPECT_EQ(lay_normalise_pattern(prefixes, "ic3*"), "IC3*");
    EXPECT_EQ(lay_normalise_pattern(prefixes, "r*"), "R*");
    // A pattern must start with a known prefix, so a lone star, an unknown letter and a mere part
    // of IC are all refused.
    for (const char* bad : {"", "*", "x1", "i*"})
        EXPECT_EQ(lay_normalise_pattern(prefixes, bad), std::nullopt) << bad;

    const std::tuple<const char*, const char*, bool> cases[] = {
        {"IC3", "IC3*", true},  {"IC31", "IC3*", true},   {"IC13", "IC3*", false}, {"IC31", "IC3", false},
        {"IC15", "IC*5", true}, {"IC155", "IC*5", false}, {"IC5", "IC**5", true},  {"IC1", "IC*5", false}};
    for (const auto& [reference, pattern, matches] : cases)
        EXPECT_EQ(lay_match_pattern(reference, pattern), matches) << reference << " " << pattern;
}

} // namespace
} // namespace tessel::placement
