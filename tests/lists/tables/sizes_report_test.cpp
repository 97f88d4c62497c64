/*
 * Prints tables whose fields hold values of their own, so that a value under the wrong heading
 * shows.
 */
#include "lists/tables/sizes_report.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(SizesReport, SetsEachValueUnderItsHeading)
{
    SizesTable sizes{};
    sizes[3] = {1, 2, 3, 4, 5, 6, 7, 8};
    HeatReliefTable reliefs{};
    reliefs.front().min_drill = 9;
    reliefs.back() = {10, 20, 30, 40, 50, 60};

    const std::string report = sizes_report("Default sizes", sizes, reliefs, false);
    const auto lines = split_lines(report);
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Default sizes");
    EXPECT_EQ(lines[6], "3      0.004   0.001  0.002   0.003    0.005  0.006   0.007  0.008  ");
    // The first range starts at 0 though min_drill is 9.
    EXPECT_TRUE(lines[23].starts_with(" 0.000  - 0.000"));
    EXPECT_EQ(lines[27], " 0.050  - Max          0.010      0.020       0.030         0.040  ");
    // Metric values go to the nearest 0.05 mm: 1 thou is 0.0254 and prints as 0,05.
    EXPECT_TRUE(split_lines(sizes_report("", sizes, reliefs, true))[6].starts_with("3      0,10    0,05"));
}

} // namespace
} // namespace tessel
