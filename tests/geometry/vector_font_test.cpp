/*
 * Checks the stroke font: reading it from bytes, drawing and measuring texts, and refusing damaged
 * data. Most tests build a tiny font in memory so that the results can be worked out by hand. The
 * font in use is shared by the whole program, so each test that draws or measures first sets or
 * frees it.
 */
#include "geometry/font_file.h"
#include "geometry/vector_font.h"
#include "support/shipped_font.h"

#include <gmock/gmock.h>

#include <set>

namespace tessel {
namespace {

using testing::ElementsAre;

/// Advance 12, height unit 16, width 8, baseline 2; every character is empty but 'A', one stroke.
std::string small_font_bytes()
{
    std::string bytes(238, '\0');
    // Each character from the space on has a two-byte entry starting at 18; 'A' is number 33, so
    // its entry is at 84.
    bytes[18 + 2 * ('A' - ' ')] = 1;
    bytes[210] = 12;
    bytes[214] = 16;
    bytes[216] = 8;
    bytes[218] = 2;
    bytes[220] = 5;
    // The length is given because the data holds zero bytes, and the first of them would otherwise
    // end the string.
    return bytes + std::string("\x00\x02\x02\x4A\x00", 5);
}

void use_small_font()
{
    const auto font = font_from_bytes(small_font_bytes());
    ASSERT_TRUE(font);
    font_set(*font);
}

TEST(VectorFont, StrokesAreScaledAdvancedAndTurned)
{
    use_small_font();
    // An advance is 12 * 100 / 16 = 75, and the strokes start 150 apart: the tab takes no room,
    // and nothing after the \xE9 is drawn. The literal is split because the escape would otherwise
    // take in the A.
    EXPECT_THAT(font_text_strokes("A\t A\xE9"
                                  "A",
                                  {1000, 2000}, 100),
                ElementsAre(FontStroke{{1000, 2000}, {1025, 2050}}, FontStroke{{1150, 2000}, {1175, 2050}}));
    // Unturned, the stroke runs from (87, 0) to (112, 50). Mirroring makes the x values negative,
    // and the clockwise turn then gives (0, 87) and (50, 112).
    const int mirrored_quarter_turn = 5;
    EXPECT_THAT(font_text_strokes(" A", {}, 100, mirrored_quarter_turn, FontPitch::fixed),
                ElementsAre(FontStroke{{0, 87}, {50, 112}}));
}

TEST(VectorFont, MeasuresTexts)
{
    font_free();
    EXPECT_EQ(font_text_width("ABC", 100), 0);
    EXPECT_TRUE(font_text_strokes("ABC", {}, 100).empty());

    use_small_font();
    EXPECT_EQ(font_text_width("ABC", 100), 225);
    EXPECT_EQ(font_text_width("ABC", 100, FontPitch::fixed), 261);
    // The last character counts with its width and not its advance: 2 * 75 + 8 * 100 / 16 = 200.
    // The label extent below takes three full advances, 225.
    EXPECT_EQ(font_text_extent("ABC", {10, 20}, 100, 0).corner, (Point{210, 120}));
    EXPECT_EQ(font_text_extent("ABC", {10, 20}, 100, 1).corner, (Point{110, -180}));
    EXPECT_EQ(font_label_extent("ABC", {10, 20}, 100, 0).corner, (Point{235, 120}));

    VectorFont wide = *font_current();
    wide.metrics.advance = 19;
    font_set(wide);
    EXPECT_EQ(font_label_extent("AB", {}, 160, 0).corner, (Point{340, 160}));
}

TEST(VectorFont, DamagedFilesAreRefused)
{
    const std::string good = small_font_bytes();
    // Each shorter piece of the file must be refused, down to an empty one.
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(font_from_bytes(good.substr(0, length))) << length;

    const std::pair<size_t, char> damages[] = {{18, 5},       {19, '\x80'}, {214, 0},
                                               {221, '\x80'}, {239, 9},     {242, 1}};
    for (const auto& [at, value] : damages) {
        // Each damage goes into a fresh copy, so that it is refused for that one byte alone.
        std::string bytes = good;
        bytes[at] = value;
        EXPECT_FALSE(font_from_bytes(bytes)) << at;
    }
}

TEST(VectorFont, TheShippedFontTellsEveryPrintableCharacterApart)
{
    use_shipped_font();
    // Inserting into the set fails when an equal list of strokes is already there, that is, when
    // two characters look the same.
    std::set<std::vector<FontStroke>> shapes;
    for (char code = ' '; code <= '~'; ++code)
        EXPECT_TRUE(shapes.insert(font_text_strokes({&code, 1}, {}, 120)).second) << code;
    EXPECT_EQ(font_text_extent("H", {}, 120, 0).corner, font_text_strokes("H", {}, 120)[1][0]);
}

} // namespace
} // namespace tessel
