/*
 * Checks, by tables of worked cases, how lengths in thou are written and read in inches and
 * millimetres, and how a long text loses its start.
 */
#include "database/units.h"

#include "database/text_helpers.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

struct Length {
    int thou;
    bool metric;
    const char* text;
};

TEST(Units, Format)
{
    // One thou is 0.0254 mm and yet reads 0,05.
    const Length cases[] = {{1500, false, "  1.500"},     {-1500, false, " -1.500"}, {0, false, "  0.000"},
                            {-100000, false, "-100.000"}, {1000, true, "  25,40"},   {1, true, "   0,05"},
                            {-1000, true, " -25,40"}};
    for (const Length& length : cases)
        EXPECT_EQ(units_format(length.thou, length.metric), length.text);
}

TEST(Units, Parse)
{
    // Reading stops at the first character that does not fit, so 1.x5 gives 1000. A third whole
    // digit ends it too, so 123.5 gives 12000.
    const Length cases[] = {{1500, false, " 1.5"}, {-25, false, "-.0259"},  {12000, false, "123.5"},
                            {1000, false, "+1,5"}, {1005, false, "1.005x"}, {1000, false, "1.x5"},
                            {0, false, "  "},      {1000, true, "25,4"},    {39, true, "1"},
                            {-2, true, "-0.05"}};
    for (const Length& length : cases)
        EXPECT_EQ(units_parse(length.text, length.metric), length.thou) << length.text;
}

TEST(Units, AnUntouchedFieldKeepsItsValue)
{
    // Read afresh, 0,05 mm is 1.97 thou and would give 2. The text still matches the old value, so
    // 1 stays.
    EXPECT_EQ(units_parse_keep("   0,05", 1, true), 1);
    EXPECT_EQ(units_parse_keep("0,10", 1, true), 4);
}

TEST(TextHelpers, ShorteningKeepsTheEnd)
{
    EXPECT_EQ(txt_shorten_left("abcdefghijkl", 10), "...fghijkl");
    EXPECT_EQ(txt_shorten_left("abcdefghij", 10), "abcdefghij");
}

} // namespace
} // namespace tessel
