/*
 * Checks how symbols get part numbers and package sections, either automatically or from a typed
 * reference. Symbols are placed in a sample schematic, allocated one at a time or all together,
 * and then read back as texts such as IC1.4, in the order they were placed. Symbols share a
 * package only if their values agree, and a refusal comes back as a reason.
 */
#include "database/part_ref.h"
#include "schematic/common/circuit_texts.h"
#include "schematic/editor/allocation.h"
#include "schematic/editor/symbols.h"
#include "support/circuit_fixtures.h"

#include <gmock/gmock.h>

namespace tessel::circuit_editor {
namespace {

using testing::ElementsAre;

struct Allocation : testing::Test {
    // The reference is for use at once, since placing another symbol can move the elements of the
    // vector.
    CircuitSymbol& gate(Point at = {}) { return place_symbol(schematic, sample_gate_index, at); }
    CircuitSymbol& resistor(Point at = {}) { return place_symbol(schematic, sample_resistor_index, at); }

    /// "IC1.4": each symbol's reference and first pin.
    std::vector<std::string> references() const
    {
        std::vector<std::string> texts;
        for (const CircuitSymbol& symbol : schematic.circuit.symbols)
            texts.push_back(cir_symbol_reference(symbol, schematic.device_of(symbol)) + "." +
                            std::to_string(symbol.pins[0]));
        return texts;
    }

    Schematic schematic = sample_schematic();
    // This refers into schematic, so it has to be declared after it.
    std::vector<CircuitSymbol>& symbols = schematic.circuit.symbols;
    Progress progress;
};

TEST_F(Allocation, PackagesFillByPageThenColumnThenFromTheTopAndKeepValuesApart)
{
    schematic.page = 2;
    gate({1000, 5000});
    schematic.page = 1;
    gate({3000, 5000});
    gate({1600, 2000});
    gate({2200, 4000});
    gate({1000, 1000}).value = "OTHER";
    gate({4000, 1000}).value = "nand ";
    ASSERT_TRUE(cir_auto_alloc_all(schematic, progress));
    // OTHER comes first at x = 1000 and fills no package with its neighbours. Next, 1600 and 2200
    // count as one column, so the gate at y = 4000 gets IC2.1 and the one at 2000 gets IC2.4. The
    // value "nand " matches NAND despite case and space and shares IC3, which leaves IC4 for page
    // 2.
    EXPECT_THAT(references(), ElementsAre("IC4.1", "IC3.1", "IC2.4", "IC2.1", "IC1.1", "IC3.4"));
}

TEST_F(Allocation, TiesComeOutAsTheExchangeSortLeavesThem)
{
    resistor({3000, 1000});
    resistor({3100, 1000});
    resistor({1000, 1000});
    ASSERT_TRUE(cir_auto_alloc_all(schematic, progress));
    // The resistors at 3000 and 3100 count as equal. Exchanging the first with the third brings
    // 1000 to the front and leaves 3100 ahead of 3000.
    EXPECT_THAT(references(), ElementsAre("R3.1", "R2.1", "R1.1"));
}

TEST_F(Allocation, ANumberIsFreeOnlyOnceItsLastSectionIs)
{
    for (int count = 0; count < 3; ++count)
        ASSERT_TRUE(cir_auto_alloc_symbol(schematic, gate()));
    cir_dealloc_symbol(symbols[0]);
    set_symbol_value(schematic, symbols[0], "OTHER");
    // The second gate still holds IC1 with another value, and IC2 is taken as well, so this
    // becomes IC3. Only when that second gate is deleted does IC1 come free for the value THIRD.
    ASSERT_TRUE(cir_auto_alloc_symbol(schematic, symbols[0]));
    delete_symbol(schematic, symbols[1]);
    gate().value = "THIRD";
    ASSERT_TRUE(cir_auto_alloc_symbol(schematic, symbols.back()));
    EXPECT_THAT(references(), ElementsAre("IC3.1", "IC2.1", "IC1.1"));
}

TEST_F(Allocation, PrefixesThatDifferOnlyInCaseNumberApart)
{
    DeviceRecord lower = sample_resistor();
    lower.name = "RESL";
    lower.prefix = "r";
    schematic.library.push_back(lower);
    const int lower_index = static_cast<int>(schematic.library.size()) - 1;
    ASSERT_TRUE(cir_auto_alloc_symbol(schematic, resistor()));
    ASSERT_TRUE(cir_auto_alloc_symbol(schematic, place_symbol(schematic, lower_index, {})));
    EXPECT_THAT(references(), ElementsAre("R1.1", "r1.1"));
    EXPECT_EQ(find_symbol(schematic, "R1"), &symbols[0]);
    EXPECT_EQ(cir_key_alloc(schematic, place_symbol(schematic, lower_index, {}), "R2").reason(),
              "Bad partcode (R2).");
}

TEST_F(Allocation, NumbersRunOut)
{
    // This takes up every number for the prefix, so the one resistor added afterwards has none
    // left.
    for (int number = 1; number <= max_part_number; ++number)
        resistor().part_number = number;
    resistor();
    EXPECT_EQ(cir_auto_alloc_all(schematic, progress).reason(),
              "No more part numbers available for part prefix 'R'");
}

TEST_F(Allocation, ATypedReferenceChoosesPackageAndSection)
{
    for (const char* reference : {"IC5.6", "IC5", "IC7", "IC7.5"})
        ASSERT_TRUE(cir_key_alloc(schematic, gate(), reference)) << reference;
    // Any pin chooses the section it belongs to, so IC5.6 becomes the section that starts at pin
    // 4. Without a pin the free section is taken, which for the second gate is IC5.1.
    EXPECT_THAT(references(), ElementsAre("IC5.4", "IC5.1", "IC7.1", "IC7.4"));
    EXPECT_EQ(find_symbol(schematic, "ic7.6"), &symbols[3]);
    EXPECT_EQ(find_symbol(schematic, "R7"), nullptr);

    set_symbol_value(schematic, symbols[1], "74HC00");
    // The value belongs to the package, so setting it on one section changes the other section of
    // IC5 but not IC7.
    EXPECT_EQ(symbols[0].value, "74HC00");
    EXPECT_EQ(symbols[2].value, "NAND");
}

TEST_F(Allocation, ARefusedReferenceSaysWhyAndChangesNothing)
{
    for (const char* reference : {"IC1", "IC1", "IC2"})
        ASSERT_TRUE(cir_key_alloc(schematic, gate(), reference));
    ASSERT_TRUE(cir_key_alloc(schematic, resistor(), "R1"));
    gate().value = "OTHER";
    resistor();
    const Circuit before = schematic.circuit;

    // IC1 has both sections taken and IC2 has one, holding pins 1 to 3. That is why IC2.3 is
    // already allocated, while plain IC2 has room but fails on the differing value OTHER.
    const std::pair<std::string, std::string> refusals[] = {
        {"R1", "R1 already allocated."},
        {"RN1", "Bad partcode (RN1)."},
        {"R0", "Bad partcode (R0)."},
        {"R2048", "Bad partnumber 2048 (range is 1-2047)."},
        {"IC2.3", "IC2.3 already allocated."},
        {"IC1", "No more free sections in IC1"},
        {"IC2", "Allocation to IC2 would cause qualifier mismatch with other sections."},
        {"IC3.7", "Bad section reference, pin 7 unknown."},
    };
    // References that start with R are tried on the spare resistor, index 5, and the others on the
    // gate with the value OTHER, index 4.
    for (const auto& [reference, reason] : refusals)
        EXPECT_EQ(cir_key_alloc(schematic, symbols[reference[0] == 'R' ? 5 : 4], reference).reason(), reason);
    EXPECT_EQ(schematic.circuit, before);
}

} // namespace
} // namespace tessel::circuit_editor
