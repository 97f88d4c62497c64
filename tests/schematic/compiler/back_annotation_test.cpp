/*
 * Checks that pin and gate swaps made on the board are carried back to the circuit's symbols. The
 * fixture binds the devices first, then applies the swaps in list order, and the returned text
 * names whatever could not be matched to a symbol.
 */
#include "schematic/compiler/back_annotation.h"

#include "schematic/common/circuit_devices.h"
#include "support/circuit_fixtures.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;

CircuitSymbol gate(int number, int section, std::vector<int> pins)
{
    return {.gate = section, .part_number = number, .pins = std::move(pins)};
}

struct BackAnnotation : testing::Test {
    std::string apply(const SwapList& swaps)
    {
        EXPECT_TRUE(cir_bind_devices(circuit, library));
        return cir_apply_swaps(circuit, library, {{{"IC"}}}, parts, swaps);
    }

    DeviceLibrary library{sample_gate()};
    // The first number of a ref counts prefixes from 1, so {1, 2} is IC2.
    PartList parts{{.ref{1, 1}}, {.ref{1, 2}}};
    Circuit circuit{.devices{{"NAND"}}, .symbols{gate(1, 0, {1, 2, 3}), gate(2, 1, {4, 5, 6})}};
};

TEST_F(BackAnnotation, APinSwapTravelsWithItsGate)
{
    // A swap holds two part indexes and then two pins. The first turns IC1's pins into 2, 1, 3;
    // the move to IC2's second section then makes them 5, 4, 6.
    EXPECT_EQ(apply({{SwapKind::pin, 0, 0, 1, 2}, {SwapKind::gate, 0, 1, 1, 4}}), "");
    EXPECT_THAT(circuit.symbols, ElementsAre(gate(2, 1, {5, 4, 6}), gate(1, 0, {1, 2, 3})));
}

TEST_F(BackAnnotation, AGateMovesToASpareOneWhicheverIsNamedFirst)
{
    // IC1.1 has a symbol and IC2.1 is spare, so the first swap names the symbol first. In the
    // second, IC1.4 is the spare one.
    EXPECT_EQ(apply({{SwapKind::gate, 0, 1, 1, 1}, {SwapKind::gate, 0, 1, 4, 4}}), "");
    EXPECT_THAT(circuit.symbols, ElementsAre(gate(2, 0, {1, 2, 3}), gate(1, 1, {4, 5, 6})));
}

TEST_F(BackAnnotation, SwapsAndPartsWithoutASymbolAreReported)
{
    parts.push_back({.ref{1, 7}});
    // The first two swaps find no symbol and are reported, yet the third still exchanges pins 4
    // and 5 of IC2.
    EXPECT_EQ(apply({{SwapKind::pin, 0, 0, 4, 5}, {SwapKind::gate, 2, 1, 1, 1}, {SwapKind::pin, 1, 1, 4, 5}}),
              "Devices not found on schematic:\n\nPin: IC1.4 \nGates: IC7.1, IC2.1\n"
              "Warning: IC7 not found on schematic\n");
    EXPECT_THAT(circuit.symbols, ElementsAre(gate(1, 0, {1, 2, 3}), gate(2, 1, {5, 4, 6})));
}

TEST_F(BackAnnotation, APinThatSeveralGatesShareOrNoneHasIsNotGuessedAt)
{
    // Pin 1 now belongs to both sections, so a swap naming it is ambiguous, and pin 9 belongs to
    // neither. All three swaps are refused and the symbols stay as they were.
    library[0].pin_table = {1, 2, 3, 1, 5, 6};
    circuit.symbols = {gate(1, 0, {1, 2, 3}), gate(1, 1, {1, 5, 6}), gate(2, 0, {1, 2, 3})};
    const auto before = circuit.symbols;
    EXPECT_EQ(
        apply({{SwapKind::pin, 0, 0, 1, 5}, {SwapKind::gate, 0, 1, 1, 1}, {SwapKind::gate, 0, 1, 2, 9}}),
        "Devices not found on schematic:\n\nPin: IC1.1 \nGates: IC1.1, IC2.1\nGates: IC1.2, IC2.9\n");
    EXPECT_EQ(circuit.symbols, before);
}

} // namespace
} // namespace tessel
