/*
 * Checks where a symbol's texts and free graphics land on the page. A device record supplies
 * offsets and flags, the symbol supplies position, orientation and pin numbers, and the results
 * come back as centred texts or items in page coordinates.
 */
#include "schematic/common/circuit_texts.h"
#include "schematic/common/symbol_geometry.h"
#include "support/circuit_fixtures.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;

TEST(CircuitTexts, TextsFollowTheSymbolThroughEveryTurnAndMirror)
{
    // Indexed by orientation. Each step within a row takes (x, y) to (y, -x), as (50, 140) to
    // (140, -50), and the second row starts from the mirror image (-50, 140).
    const Point references[] = {{50, 140},  {140, -50}, {-50, -140}, {-140, 50},
                                {-50, 140}, {140, 50},  {50, -140},  {-140, -50}};
    for (int orientation = 0; orientation < 8; ++orientation) {
        const auto texts = cir_symbol_texts({.orientation = orientation, .pins{0, 0}}, sample_resistor());
        EXPECT_EQ(texts.front(), (CentredText{"Rnnn", references[orientation], 60})) << orientation;
    }
}

TEST(CircuitTexts, OnlyPlacedTextsOfPlacedTerminalsShow)
{
    DeviceRecord gate = sample_gate();
    gate.text_flags = DeviceRecord::ident_placed;
    gate.terminals[0].name = "A";
    gate.terminals[0].name_offsets[0] = {100, 0};
    gate.terminals[1].name = unplaced_terminal_mark;
    const CircuitSymbol symbol{.position{1000, 1000}, .value = "X", .part_number = 12, .pins{4, 5, 6}};
    // The value X is left out because text_flags holds ident_placed alone, and pin 5 because its
    // terminal bears the unplaced mark.
    EXPECT_THAT(cir_symbol_texts(symbol, gate),
                ElementsAre(CentredText{"A", {800, 1100}, 60}, CentredText{"4", {700, 1150}, 60},
                            CentredText{"IC12", {1050, 1300}, 60}));
}

TEST(CircuitTexts, AFreeTextTakesThePlacementOfItsSymbolsTurn)
{
    const TextPlacements placements{{{{10, 0}, 60, 0, true}, {{20, 0}, 60, 0, true}, {}, {}}};
    const DeviceRecord device{.graphics{make_part_label(0, placements, "&")}};
    const Item label = cir_symbol_graphics({.position{1000, 2000}, .orientation = 1}, device).front();
    EXPECT_FALSE(label.placements[0].flag);
    // Turn 1 has its own offset of (20, 0), which is added to (1000, 2000) without being rotated.
    EXPECT_EQ(label.placements[1], (TextPlacement{{1020, 2000}, 60, 0, true}));
}

} // namespace
} // namespace tessel
