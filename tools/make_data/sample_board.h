// The sample job, as a designer enters it: a 555 clocks two flip-flops, which chase a light round four LEDs.
// make_data builds the shipped file from these tables, and a scenario enters them in the program's windows.
#pragma once

#include "geometry/orientation.h"

#include <string>
#include <vector>

namespace tessel::sample_board {

inline const std::string file_name = "beacon.t2";

constexpr Orientation level = 0;
constexpr Orientation upright = 1;
constexpr Orientation mirrored = orientation_mirror_bit;

struct Symbol {
    std::string device;
    Point at;
    Orientation orientation = level;
    std::string value{}; ///< Empty for the device's own.
};

inline const std::vector<Symbol> symbols{
    {"CON2", {1400, 4500}, mirrored, "5V"},
    {"RES", {2300, 5600}, upright, "1K"},
    {"RES", {2300, 4900}, upright},
    {"CAPPOL", {2300, 3600}, upright},
    {"555", {3500, 4500}},
    {"CAP", {4200, 3600}, upright, "10N"},
    {"7474", {5600, 4600}},
    {"7474", {7300, 4600}},
    {"CAP", {8600, 4600}, upright},
    {"RES", {2400, 2300}, level, "680R"},
    {"RES", {2400, 1600}, level, "680R"},
    {"RES", {5000, 2300}, level, "680R"},
    {"RES", {5000, 1600}, level, "680R"},
    {"LED", {3100, 2300}},
    {"LED", {3100, 1600}},
    {"LED", {5700, 2300}},
    {"LED", {5700, 1600}},
};

/// Each wire starts on a terminal. One that ends on another wire comes after it.
inline const std::vector<std::vector<Point>> wires{
    // The supply.
    {{1600, 4600}, {1900, 4600}, {1900, 6100}, {8600, 6100}, {8600, 4800}},
    {{1600, 4400}, {1900, 4400}, {1900, 3000}, {8600, 3000}, {8600, 4400}},
    // The oscillator.
    {{2300, 5800}, {2300, 6100}},
    {{2300, 5400}, {2300, 5100}},
    {{3000, 4700}, {2800, 4700}, {2800, 5200}, {2300, 5200}},
    {{2300, 4700}, {2300, 3800}},
    {{3000, 4500}, {2300, 4500}},
    {{3000, 4300}, {2300, 4300}},
    {{2300, 3400}, {2300, 3000}},
    {{3500, 5000}, {3500, 6100}},
    {{3500, 4000}, {3500, 3000}},
    {{4000, 4700}, {4200, 4700}, {4200, 6100}},
    {{4000, 4300}, {4200, 4300}, {4200, 3800}},
    {{4200, 3400}, {4200, 3000}},
    // The counter.
    {{4000, 4500}, {5200, 4500}},
    {{6900, 4500}, {6700, 4500}, {6700, 3600}, {4900, 3600}, {4900, 4500}},
    {{5600, 5000}, {5600, 6100}},
    {{7300, 5000}, {7300, 6100}},
    {{5600, 4200}, {5600, 3900}, {7300, 3900}, {7300, 4200}},
    {{5200, 4700}, {4600, 4700}},
    {{6000, 4700}, {6900, 4700}},
    {{6000, 4500}, {6500, 4500}},
    {{7700, 4700}, {8200, 4700}},
    {{7700, 4500}, {8200, 4500}},
    // The lights.
    {{2200, 2300}, {1600, 2300}},
    {{2200, 1600}, {1600, 1600}},
    {{4800, 2300}, {4200, 2300}},
    {{4800, 1600}, {4200, 1600}},
    {{2600, 2300}, {2900, 2300}},
    {{2600, 1600}, {2900, 1600}},
    {{5200, 2300}, {5500, 2300}},
    {{5200, 1600}, {5500, 1600}},
    {{3300, 1600}, {3700, 1600}, {3700, 3000}},
    {{3300, 2300}, {3700, 2300}},
    {{5900, 1600}, {6300, 1600}, {6300, 3000}},
    {{5900, 2300}, {6300, 2300}},
};

struct SignalName {
    std::string text;
    Point on_wire;
};

inline const std::vector<SignalName> signal_names{
    {"VCC", {2600, 6100}}, {"VCC", {5900, 3900}}, {"GND", {2600, 3000}}, {"CLK", {4400, 4500}},
    {"QA", {6200, 4700}},  {"/QA", {6200, 4500}}, {"QB", {7900, 4700}},  {"/QB", {7900, 4500}},
    {"/QB", {4700, 4700}}, {"QA", {1700, 2300}},  {"QB", {1700, 1600}},  {"/QA", {4300, 2300}},
    {"/QB", {4300, 1600}},
};

inline const std::vector<Point> profile{{1100, 1000}, {3600, 1000}, {3700, 1100}, {3700, 2500}, {3600, 2600},
                                        {1100, 2600}, {1000, 2500}, {1000, 1100}, {1100, 1000}};

/// 30 thou, which is ample for four LEDs.
constexpr int power_size_index = 9;

struct Part {
    std::string reference;
    Point at;
    Orientation orientation = level;
    Point label_shift{}; ///< For a part too small to have its label between its pads.
};

inline const std::vector<Part> parts{
    {"J1", {1150, 1800}, upright, {0, 200}},
    {"IC1", {1600, 1800}},
    {"R1", {1600, 2400}},
    {"R2", {1600, 2200}},
    {"C1", {1350, 1350}, level, {0, -190}},
    {"C2", {1750, 1350}, level, {0, -120}},
    {"IC2", {2100, 1750}, upright},
    {"C3", {2100, 2300}, level, {0, 120}},
    {"R3", {2650, 2250}},
    {"R4", {2650, 2050}},
    {"R5", {2650, 1350}},
    {"R6", {2650, 1550}},
    {"D1", {3250, 2050}, level, {0, 180}},
    {"D2", {3500, 1800}, level, {0, 180}},
    {"D3", {3250, 1550}, level, {0, -180}},
    {"D4", {3000, 1800}, level, {-190, 0}},
};

} // namespace tessel::sample_board
