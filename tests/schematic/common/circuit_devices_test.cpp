/*
 * Checks how a circuit's own device list is trimmed to what its symbols use and matched by name
 * against a library, with the symbols' device indexes and pins kept in step.
 */
#include "schematic/common/circuit_devices.h"
#include "support/circuit_fixtures.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;

TEST(CircuitDevices, PurgingKeepsEachSymbolWithItsDevice)
{
    Circuit circuit{.devices{{"A"}, {"B"}, {"C"}, {"D"}}, .symbols{{.device = 3}, {.device = 1}}};
    cir_purge_devices(circuit);
    // Symbols use only D and B, so A and C go and the rest close up: B moves from 1 to 0 and D
    // from 3 to 1.
    EXPECT_THAT(circuit.devices, ElementsAre(CircuitDevice{"B"}, CircuitDevice{"D"}));
    EXPECT_EQ(circuit.symbols[0].device, 1);
    EXPECT_EQ(circuit.symbols[1].device, 0);
}

TEST(CircuitDevices, MissingNamesAreReportedSixToALine)
{
    Circuit circuit{.devices{{"res"}, {"RES"}, {"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}}};
    // RES is in the library but res is not, as case counts. Seven names are missing, each padded
    // to 12 characters, so F starts a second line.
    EXPECT_EQ(cir_bind_devices(circuit, {sample_resistor()}).reason(),
              "Circuit loading error.\nThe following devices are not in the job device library :-\n\n"
              "res         A           B           C           D           E           \nF           \n");
}

TEST(CircuitDevices, ASymbolGainsThePinsOfADeviceThatGrew)
{
    Circuit circuit{.devices{{"NAND"}}, .symbols{{.gate = 1, .part_number = 7, .pins{9}}, {.pins{0}}}};
    ASSERT_TRUE(cir_bind_devices(circuit, {sample_resistor(), sample_gate()}));
    // The numbered symbol keeps its 9 and gains 5 and 6 from its section, while the one without a
    // part number gains zeros.
    EXPECT_THAT(circuit.symbols[0].pins, ElementsAre(9, 5, 6));
    EXPECT_THAT(circuit.symbols[1].pins, ElementsAre(0, 0, 0));
}

} // namespace
} // namespace tessel
