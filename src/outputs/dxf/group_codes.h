// A DXF file is pairs of lines: one of these codes, and a value.
#pragma once

namespace tessel::dxf::group {

constexpr int entity = 0;
constexpr int text = 1;
constexpr int name = 2;
constexpr int layer = 8;
constexpr int first_x = 10;
constexpr int second_x = 11;
constexpr int last_x = 18;
constexpr int x_to_y = 10; // Added to the code of an X, it gives that of its Y.
constexpr int size = 40;   // A radius, a text's height or a polyline's starting width.
constexpr int end_width = 41;
constexpr int bulge = 42;
constexpr int start_angle = 50;
constexpr int end_angle = 51;
constexpr int vertices_follow = 66;
constexpr int flags = 70;
constexpr int text_mirror = 71;
constexpr int justification = 72;

} // namespace tessel::dxf::group
