/*
 * Runs the gerbv command on plot or drill text and turns what it writes back into exposures in
 * thou. Each reader puts a header with the aperture or tool sizes before the data, has
 * converted_lines pass it through gerbv, and scans the result line by line, remembering the
 * aperture or tool chosen last. Sizes are taken from gerbv's output, not from the header, so they
 * show what gerbv understood.
 */
#include "support/gerbv.h"

#include "platform/text.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace tessel {
namespace {

std::vector<std::string> converted_lines(const std::string& text, const char* format)
{
    const ScratchFolder folder;
    const std::string command =
        strprintf("gerbv -x %s -o '%s' '%s' >'%s' 2>&1", format, folder.path("out").c_str(),
                  folder.write("in", text).c_str(), folder.path("log").c_str());
    EXPECT_EQ(std::system(command.c_str()), 0) << folder.read("log");
    const std::string converted = folder.read("out");
    const auto lines = split_lines(converted);
    // The lines are copied into strings of their own, as `converted` ends with this call.
    return {lines.begin(), lines.end()};
}

int in_thou(double inches)
{
    return static_cast<int>(std::lround(inches * 1000));
}

// A row holds two pairs of size and code. From "0.050 10 0.060 11" come %ADD10C,0.050*% and
// %ADD11C,0.060*%; below the square heading the first would be %ADD10R,0.050X0.050*%.
std::string aperture_definitions(const std::string& dcode_table)
{
    std::string definitions;
    bool square = false;
    for (const std::string_view line : split_lines(dcode_table)) {
        square = square || line == "# Square Dcodes";
        const auto words = split_words(line);
        if (line.starts_with('#') || words.size() != 4)
            continue;
        for (const size_t column : {0, 2}) {
            const std::string size{words[column]};
            if (leading_decimal(size, 3) > 0)
                definitions += "%ADD" + std::string{words[column + 1]} + (square ? "R," + size + "X" : "C,") +
                               size + "*%\n";
        }
    }
    return definitions;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Exposure& exposure)
{
    return out << strprintf("%s %d (%d, %d)-(%d, %d)", exposure.square ? "square" : "round", exposure.size,
                            exposure.from.x, exposure.from.y, exposure.to.x, exposure.to.y);
}

std::vector<Exposure> gerbv_read_plot(const std::string& plot, const std::string& dcode_table)
{
    constexpr double units_per_inch = 1e6;
    std::vector<Exposure> exposures;
    std::map<int, Exposure> apertures;
    int dcode = 0;
    Point pen;
    // The header sets inches with three decimals, so X1500 in the plot is 1.5 inch; gerbv gives it
    // back as X1500000, which units_per_inch turns into 1500 thou.
    for (const std::string& line :
         converted_lines("%FSLAX23Y23*%\n%MOIN*%\n" + aperture_definitions(dcode_table) + plot, "rs274x")) {
        int number = 0;
        char shape = 0;
        double x = 0;
        double y = 0;
        if (std::sscanf(line.c_str(), "%%ADD%d%c,%lf", &number, &shape, &x) == 3) {
            apertures[number] = {.size = in_thou(x), .square = shape == 'R'};
        } else if (std::sscanf(line.c_str(), "G54D%d", &number) == 1) {
            dcode = number;
        } else if (std::sscanf(line.c_str(), "G01X%lfY%lfD%d", &x, &y, &number) == 3) {
            const Point at{in_thou(x / units_per_inch), in_thou(y / units_per_inch)};
            // Code 2 only moves the pen, 1 draws from the pen to here, and another code, such as
            // 3, exposes a single spot.
            if (number != 2)
                exposures.push_back(
                    {number == 1 ? pen : at, at, apertures[dcode].size, apertures[dcode].square});
            pen = at;
        }
    }
    return exposures;
}

std::vector<Exposure> gerbv_read_holes(const std::string& drill_data, const std::string& tool_file)
{
    constexpr double units_per_inch = 1e4;
    std::string header = "M48\nINCH,LZ\n";
    int tool = 0;
    double x = 0;
    double y = 0;
    for (const std::string_view line : split_lines(tool_file)) {
        if (std::sscanf(std::string{line}.c_str(), " T%d %lf", &tool, &x) == 2)
            header += strprintf("T%02dC%.3f\n", tool, x);
    }

    std::vector<Exposure> holes;
    std::map<int, int> diameters;
    for (const std::string& line : converted_lines(header + drill_data, "drill")) {
        // A line that only selects a tool, such as T01, fails this test for want of a size, but
        // sscanf has stored the number in `tool` by then, and the holes that follow rely on it.
        if (std::sscanf(line.c_str(), "T%dC%lf", &tool, &x) == 2) {
            diameters[tool] = in_thou(x);
        } else if (std::sscanf(line.c_str(), "X%lfY%lf", &x, &y) == 2) {
            const Point at{in_thou(x / units_per_inch), in_thou(y / units_per_inch)};
            holes.push_back({at, at, diameters[tool]});
        }
    }
    return holes;
}

} // namespace tessel
