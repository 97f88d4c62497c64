/*
 * Exchanges the numbers of two parts in one Renumbering and checks that the scheme, the part list,
 * the net pins and the circuit symbols all follow from it.
 */
#include "lists/renumber/renumbering.h"
#include "support/board_builder.h"
#include "support/circuit_fixtures.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

TEST(Renumbering, ExchangedNumbersReachPartsNetsAndSymbols)
{
    BoardBuilder board;
    board.part("R1", "AXIAL").part("R2", "AXIAL").part("IC1", "DIL8").net("A", {"R1.1", "R2.2", "IC1.3"});
    const Design design = board.design();
    Renumbering renumbering{design.parts, design.parameters.prefixes};
    for (const int outside : {0, 2048})
        EXPECT_EQ(renumbering.set_number(0, outside).reason(), "Number range is 1 - 2047");
    EXPECT_EQ(*renumbering.set_number(0, 2), 1);

    EXPECT_EQ(renumbering.scheme(), "R1      ->  R2\nR2      ->  R1\nIC1     ->  IC1\n");
    EXPECT_EQ(renumbering.renumbered_parts()[1].ref, board.ref("R1"));
    EXPECT_THAT(renumbering.renumbered(design.nets)[0].pins,
                testing::ElementsAre(board.pin("R2.1"), board.pin("R1.2"), board.pin("IC1.3")));

    Circuit circuit{.devices = {{"RES"}, {"NAND"}, {"UNUSED"}},
                    .symbols = {{.part_number = 1}, {.part_number = 2}, {.device = 1, .part_number = 1}}};
    const auto annotated = renumbering.renumbered(circuit, {sample_resistor(), sample_gate()});
    ASSERT_TRUE(annotated);
    // The two symbols differ only in their part number, so swapping them gives the circuit with 1
    // and 2 exchanged.
    std::swap(circuit.symbols[0], circuit.symbols[1]);
    EXPECT_EQ(*annotated, circuit);
    // NAND is named because a symbol uses it and no sample describes it; UNUSED has no symbol and
    // is let pass.
    EXPECT_THAT(renumbering.renumbered(circuit, {sample_resistor()}).reason(),
                testing::EndsWith("\n\nNAND        \n"));
}

} // namespace
} // namespace tessel
