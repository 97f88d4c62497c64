/*
 * Builds small designs in memory and compares the PSpice netlist made from them, covering pin
 * order, invented net names, parts that cannot be written and line wrapping.
 */
#include "outputs/spice/spice_netlist.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

constexpr PartRef q1{1, 1};

// Prefixes in a PartRef count from 1, so q1 takes its letter from prefixes[0].
Design design_with(std::string type)
{
    Design design{.parts{{.ref = q1, .type = std::move(type)}},
                  .devices{{.name = "NPN", .spice_model = "QMOD"}}};
    design.parameters.prefixes[0].code = "Q";
    return design;
}

TEST(SpiceNetlist, NetsComeInPinOrderAndMadeUpNamesPassOverRealOnes)
{
    Design design = design_with("npn,2");
    design.parts.push_back({.ref{1, 2}, .type = "NPN"});
    design.parts.push_back({.ref{1, 3}, .type = "GONE,1"});
    design.parameters.power_names[1] = "N003";
    design.names = {"n001"};
    // Pins sort by number, 10 after 3. The net on pin 3 passes over N001, held by n001 in another
    // case, and gets N002; the net on pin 10 passes over the power name N003 and gets N004.
    design.nets = {{.pins{{q1, 3}}},
                   {.name_index = 1, .pins{{q1, 2}}},
                   {.pins{{q1, 10}}},
                   {.name_index = first_power_name_index + 1, .pins{{q1, 1}}}};
    EXPECT_EQ(spice_netlist(design, "amp"), "PSpice for Tessel job amp\r\n"
                                            "Q1  N003  n001  N002  N004  QMOD  2  \r\n"
                                            "* Q2 is not referenced by the wiring list\r\n"
                                            "* Q3 has non-existant device symbol\r\n"
                                            ".END\r\n");
}

TEST(SpiceNetlist, ItemsNeverRunTogetherAtTheEndOfALine)
{
    // Seven long names make a line of 74 characters; the eighth decides where the ninth goes.
    const std::pair<std::string, std::string> cases[] = {
        {"A", "A  Z\r\n+  QMOD  \r\n"},
        {"AAA", "AAA  \r\n+  Z  QMOD  \r\n"},
        {"AAAA", "AAAA\r\n+  Z  QMOD  \r\n"},
        {"AAAAAA", "\r\n+  AAAAAA  Z  QMOD  \r\n"},
    };
    // AAA brings the line to 77 characters and its two spaces still fit, but Z does not. AAAA ends
    // at 78 and loses its spaces; AAAAAA would reach 80 and moves down whole.
    for (const auto& [eighth, ending] : cases) {
        Design design = design_with("NPN");
        design.names.assign(7, "LONGNAME");
        design.names.insert(design.names.end(), {eighth, "Z"});
        for (int pin = 1; pin <= 9; ++pin)
            design.nets.push_back({.name_index = pin, .pins{{q1, pin}}});
        EXPECT_THAT(spice_netlist(design, ""), testing::EndsWith("LONGNAME  " + ending + ".END\r\n"));
    }
}

} // namespace
} // namespace tessel
