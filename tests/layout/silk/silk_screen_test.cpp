/*
 * Checks mg_generate, which draws part outlines or labels for one side of the board onto a chosen
 * layer. The tests run requests against one small board and compare the layer afterwards. What a
 * layer already holds decides whether the user is asked first, so the order of the calls in the
 * consent test matters.
 */
#include "layout/silk/silk_screen.h"

#include "geometry/distance.h"
#include "geometry/vector_font.h"
#include "support/board_builder.h"
#include "support/shipped_font.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr int silk = 3;
constexpr SilkRequest outlines{SilkContent::outlines, false, silk};
constexpr SilkRequest labels{SilkContent::labels, false, silk, 60, 2};

Design board_with_parts()
{
    return BoardBuilder{}
        .outline({"BAR", {}, {make_track(2, {{0, 0}, {100, 20}})}})
        .part("R1", "BAR", {1000, 1000}, 3)
        .part("R2", "BAR", {2000, 1000}, 6)
        .part("R3", "BAR")
        .part("R4", "NOSUCH", {3000, 1000})
        .design();
}

TEST(SilkScreen, OutlinesFollowThePlacedPartsOfOneSide)
{
    Design design = board_with_parts();
    ASSERT_TRUE(mg_generate(design, outlines, {}));
    ASSERT_TRUE(mg_generate(design, {SilkContent::outlines, true, 4}, {}));
    // Rotation 3 takes the outline's end {100, 20} to {-20, 100}, hence {980, 1100} for a part at
    // {1000, 1000}.
    EXPECT_THAT(design.layers[silk], ElementsAre(marked_new(make_track(2, {{1000, 1000}, {980, 1100}}))));
    EXPECT_THAT(design.layers[4], ElementsAre(marked_new(make_track(2, {{2000, 1000}, {2100, 980}}))));
    EXPECT_EQ(design.parameters.planes[4], plane_silk_screen);
}

TEST(SilkScreen, LabelsAreCentredOnTheirPartsAndNeverUpsideDown)
{
    use_shipped_font();
    Design design = board_with_parts();
    ASSERT_TRUE(mg_generate(design, labels, {}));
    ASSERT_TRUE(mg_generate(design, {SilkContent::labels, true, silk, 60, 2}, {}));
    ASSERT_EQ(design.layers[silk].size(), 2U);
    for (int i = 0; i < 2; ++i) {
        const Item& label = design.layers[silk][i];
        EXPECT_EQ(label.text, i == 0 ? "R1" : "R2");
        // A half turn is taken off where the text would stand on its head: 3 becomes 1, and 6
        // becomes 4 with its mirror bit kept.
        EXPECT_EQ(label.rotation, i == 0 ? 1 : 4);
        const Box box = font_text_extent(label.text, label.position(), 60, label.rotation).box();
        // Allows one unit for rounding when the text is centred.
        EXPECT_LE(geo_distance(box.centre(), design.parts[i].position), 1);
    }
}

TEST(SilkScreen, NothingIsDeletedWithoutConsent)
{
    Design design = board_with_parts();
    design.parameters.planes[silk] = plane_signal_copper;
    design.layers[silk] = {make_via({5, 5})};
    const Design before = design;
    std::string asked;
    const auto answer = [&](bool ok) -> AskUser {
        return [&asked, ok](const UserQuestion& question) {
            asked = question.text;
            return ok;
        };
    };

    EXPECT_FALSE(mg_generate(design, labels, answer(false)));
    EXPECT_THAT(asked, StartsWith("Layer 3 contains non-silk screen data"));
    EXPECT_TRUE(design == before);

    EXPECT_TRUE(mg_generate(design, labels, answer(true)));
    // Labels are added to a silk screen layer without a question, so the refusal is never used and
    // the layer now holds two.
    EXPECT_TRUE(mg_generate(design, labels, answer(false)));
    EXPECT_EQ(design.layers[silk].size(), 2U);

    // Outlines replace what the layer holds, which needs consent. Only R1's outline is left.
    EXPECT_TRUE(mg_generate(design, outlines, answer(true)));
    EXPECT_THAT(asked, StartsWith("Creating the silk screen outlines"));
    EXPECT_EQ(design.layers[silk].size(), 1U);
}

} // namespace
} // namespace tessel
