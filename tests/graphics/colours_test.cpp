/*
 * Checks the colour table, both as shipped and as read from definition files written to a scratch
 * folder. The index of a colour is its position in the table, and jobs store that index, so the
 * order of the entries matters as much as their values. Faulty files must be reported in a
 * message, and some of them can still be used.
 */
#include "graphics/colours.h"

#include "graphics/drawing.h"
#include "graphics/screen.h"
#include "platform/text.h"
#include "support/ui/app_driver.h"
#include "support/ui/offscreen_test.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::HasSubstr;

/// Every name that the suite asks for, but White.
std::string standard_names()
{
    std::string lines;
    for (const char* name : {"Black", "Red", "Green", "Blue", "Yellow", "Magenta", "Cyan"})
        lines += strprintf("assign %s 1 2 3\n", name);
    for (int layer = 0; layer < 16; ++layer)
        lines += strprintf("assign Layercol%d 1 2 3\n", layer);
    return lines;
}

using ShippedColours = OffscreenTest;

TEST_F(ShippedColours, KeepThePositionsThatJobsStore)
{
    // The index runs on from the named colours into the layers, so the first layer must be 8 and
    // nothing may stand in between.
    ColourIndex index = 0;
    for (const char* name : {"Black", "Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "White"})
        EXPECT_EQ(graf_inq_pixval(name), index++);
    for (const ColourIndex layer : graf_inq_screen().layer_colours) {
        EXPECT_EQ(layer, index++);
        EXPECT_NE(graf_inq_rgb(layer), graf_inq_rgb(colours.white));
        EXPECT_NE(graf_inq_rgb(layer), graf_inq_rgb(colours.black));
    }
    // After the loop the index is one past the last layer, the first that has no colour.
    for (const ColourIndex unknown : {-1, index, 1 << 30})
        EXPECT_EQ(graf_inq_rgb(unknown), graf_inq_rgb(colours.white));
}

TEST(ColourFile, ReadsAssignmentsAndAliasesOfItsOwnSection)
{
    const ScratchFolder folder;
    // The section name is found despite its case, indent and line ending. Early is refused because
    // Copper is not yet defined at that line, and Short because it has two numbers instead of
    // three.
    ASSERT_TRUE(
        col_read_defs(folder.write("colours", "[Palette]\nassign Other 1 1 1\n[End]\n  [fixed]\r\n"
                                              "#assign Comment 1 1 1\nalias Early Copper\nassign Short 1 1\n"
                                              "assign White 255 255 255\nASSIGN Copper 0XC8 010 0x0\r\n"
                                              "alias Track copper\nalias Wire Track\n" +
                                                  standard_names() + " [END]\nassign Late 1 1 1\n")));
    for (const char* name : {"Other", "Comment", "Early", "Short", "Late"})
        EXPECT_FALSE(col_name_exists(name)) << name;
    // White is 0 and Copper 1. Wire leads through Track to Copper, so its name gives 1.
    EXPECT_EQ(graf_inq_pixval("WIRE"), 1);
    // The aliases take up positions 2 and 3 with the colour of their target. 010 is read as
    // decimal 10, not as octal.
    EXPECT_EQ(graf_inq_rgb(3), (Rgb{200, 10, 0}));
    EXPECT_EQ(col_match_rgb({200, 10, 0}), 1);
    // A colour that the table lacks still gets an index that gives back just that colour.
    EXPECT_EQ(graf_inq_rgb(col_match_rgb({9, 8, 7})), (Rgb{9, 8, 7}));
}

TEST(ColourFile, SaysWhatIsWrongWithIt)
{
    const ScratchFolder folder;
    std::string too_many = "[Fixed]\n" + standard_names();
    // Together with the 23 standard names this makes 101 entries.
    for (int i = 0; i < 78; ++i)
        too_many += "assign White 255 255 255\n";
    const struct {
        std::string path;
        const char* message;
        bool usable;
    } cases[] = {
        {folder.path("missing"), "Cannot load colour definition file", false},
        {folder.write("palette", "[Palette]\n"), "Cannot find [Fixed] section", false},
        {folder.write("no white", "[Fixed]\n" + standard_names()), "Cannot find 'White'", true},
        {folder.write("too many", too_many), "Colour table overflow", true},
    };
    AppDriver app;
    for (const auto& file : cases) {
        // It starts as the wrong answer, so the check below fails unless the call has returned and
        // set it.
        bool usable = !file.usable;
        app.run([&] { usable = col_read_defs(file.path); });
        EXPECT_THAT(app.answer(), HasSubstr(file.message));
        EXPECT_EQ(usable, file.usable) << file.message;
    }
}

} // namespace
} // namespace tessel
