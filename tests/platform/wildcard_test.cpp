/*
 * Runs a table of patterns in which ? must take exactly one character, a final * takes the rest or
 * nothing, and a pattern without * must fit the whole name, case included.
 */
#include "platform/wildcard.h"

#include <gtest/gtest.h>

namespace tessel {

TEST(Wildcard, QuestionMarkTakesOneCharacterAndStarTheRest)
{
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {{"A?B", "AXB", true},  {"A?B", "AXYB", false}, {"A?", "AX", true},
                 {"A?", "A", false},    {"AB*", "AB", true},    {"AB*", "ABCDEFGHIJKLMNOP", true},
                 {"A?*", "AXB", true},  {"AB*", "A", false},    {"CLK", "CLK", true},
                 {"CLK", "clk", false}, {"CLK", "CLK2", false}, {"", "A", false}};
    for (const auto& c : cases)
        EXPECT_EQ(txt_match_wild(c.name, c.pattern), c.matches) << c.name << " against " << c.pattern;
}

} // namespace tessel
