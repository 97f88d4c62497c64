/*
 * Checks the report header line and the splitting of text into pages of cleaned lines.
 */
#include "platform/report_text.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(ReportText, BeginsWithTheBannerAndTheDate)
{
    // tm_year counts from 1900 and tm_mon from 0. Noon keeps the date the same if a
    // daylight-saving hour shifts the time.
    std::tm noon{};
    noon.tm_year = 126;
    noon.tm_mon = 11;
    noon.tm_mday = 21;
    noon.tm_hour = 12;
    EXPECT_EQ(ui_report_header(std::mktime(&noon)),
              "Kadmoor Tessel System -------------------------------------- Date : 21/12/26\n\n");
}

TEST(ReportText, FallsIntoPages)
{
    // Tabs run to multiples of 4, a carriage return overprints from the start of the line, and a
    // form feed ends a page early.
    const std::pair<std::string, std::vector<ReportPage>> cases[] = {
        {"abc\td\nabcd\te", {{"abc d", "abcd    e"}}},      {"first\rF\r\n   \n", {{"First", ""}}},
        {std::string(250, 'x'), {{std::string(200, 'x')}}}, {"1\n2\n3\n4\n", {{"1", "2"}, {"3", "4"}}},
        {"1\n\f2\n3\n4", {{"1"}, {"2", "3"}, {"4"}}},       {"", {}},
    };
    for (const auto& [text, pages] : cases)
        EXPECT_EQ(report_pages(text, 2), pages) << text;
}

} // namespace
} // namespace tessel
