// Has gerbv, which shares no code with Tessel, read our photoplots and drill files, and gives what it saw.
#pragma once

#include "geometry/point.h"

#include <ostream>
#include <string>
#include <vector>

namespace tessel {

/// A flash or a hole has `from` equal to `to`. All in thou.
struct Exposure {
    Point from;
    Point to;
    int size = 0;
    bool square = false;

    auto operator<=>(const Exposure&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Exposure& exposure);

/// An inch plot, read with the apertures of its D-code table as a factory would.
std::vector<Exposure> gerbv_read_plot(const std::string& plot, const std::string& dcode_table);

/// An inch Excellon file, read with the diameters of its tool file.
std::vector<Exposure> gerbv_read_holes(const std::string& drill_data, const std::string& tool_file);

} // namespace tessel
