/*
 * Checks the parsing of decimals and integers, line splitting, line ends and formatting.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

TEST(Text, DecimalsAreShiftedNotMultiplied)
{
    // Shifting digits gives exactly 1001 where a binary product might fall just short. The excess
    // digit of -0.0075 is cut, an exponent counts, and 9e99 stops at the largest int32_t.
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"1.001", 1001}, {" -0.0075", -7}, {".5in", 500},        {"2", 2000},
        {"1.5e-2", 15},  {"-.", {}},       {"9e99", 2147483647}, {"", {}},
    };
    for (const auto& [text, thou] : cases)
        EXPECT_EQ(leading_decimal(text, 3), thou) << text;
}

TEST(Text, WholeIntegersOnly)
{
    EXPECT_EQ(parse_int(" +12 "), 12);
    for (const char* text : {"", "1x", "+-1", "99999999999"})
        EXPECT_FALSE(parse_int(text)) << text;
}

TEST(Text, LinesEndEitherWayAndFormatsHaveNoLimit)
{
    EXPECT_THAT(split_lines("a\r\n\nb"), testing::ElementsAre("a", "", "b"));
    // An existing CRLF pair is not doubled.
    EXPECT_EQ(with_crlf("a\nb\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(strprintf("%500d", 1).size(), 500u);
}

} // namespace
} // namespace tessel
