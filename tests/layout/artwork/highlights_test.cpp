/*
 * Turns net highlights on and off by a click, a net name or a pin, and checks the prompt, bell and
 * centre reported as well as the map from net number to colour. The fixture opens a small job
 * first and only then makes the board. Calls change the map they are given, so the next one starts
 * from what the last one left.
 */
#include "layout/artwork/highlights.h"
#include "support/board_builder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

constexpr int colour = 9;
constexpr Point chip{1000, 1000};

class Highlights : public testing::Test {
protected:
    Highlights()
    {
        // Nets are numbered from 1 in this order, so GO is 1 and GND 2; the bottom track carries
        // that 2, and the top track has no net.
        BoardBuilder{}
            .part("IC1", "DIL8", chip)
            .part("R1", "AXIAL", {3000, 1000})
            .net("GO", {"IC1.4", "R1.1"})
            .connections()
            .power_net("GND", {"IC1.1"})
            .power_net("VCC", {"IC1.8"}, 4)
            .net("BARE", {"IC1.2"})
            .net("EMPTY", {})
            .track(bottom_layer, {{1000, 3000}, {2000, 3000}}, 2)
            .track(top_layer, {{1000, 4000}, {2000, 4000}})
            .open();
        board.emplace();
    }

    std::optional<ArtBoard> board;
    NetHighlights highlights;
};

TEST_F(Highlights, AClickTogglesTheNetOfATrackOrAConnection)
{
    const auto click = [&](Point at) { return art_toggle_picked_net(highlights, *board, at, colour); };
    EXPECT_EQ(click({1500, 3000}).prompt, "GND");
    EXPECT_EQ(click({2000, 1000}).prompt, "GO");
    // The second click on the same track takes GND off again, and the prompt is then empty.
    EXPECT_EQ(click({1500, 3000}).prompt, "");
    EXPECT_EQ(click({1500, 4000}).prompt, "Not present in wiring list");
    EXPECT_TRUE(click({8000, 8000}).bell);
    EXPECT_EQ(highlights, (NetHighlights{{1, colour}}));
}

TEST_F(Highlights, ANameSaysWhyNothingIsShown)
{
    // BARE has a pin but neither track nor connection and rings the bell; EMPTY has no pins and
    // does not.
    const struct {
        const char* name;
        const char* prompt;
        bool bell;
    } cases[] = {
        {"NONE", "Invalid signal name.", true},
        {"VCC", "VCC Power Plane.", false},
        {"BARE", "BARE not found on artwork.", true},
        {"EMPTY", "EMPTY not found", false},
    };
    for (const auto& [name, prompt, bell] : cases) {
        const HighlightOutcome last = art_highlight_by_name(highlights, *board, name, colour).back();
        EXPECT_EQ(last.prompt, prompt);
        EXPECT_EQ(last.bell, bell) << name;
    }
    EXPECT_THAT(highlights, IsEmpty());
}

TEST_F(Highlights, NamesToggleButAPinOnlyAdds)
{
    // The pattern matches both nets, and the last outcome is GO, so outcomes do not come in net
    // number order.
    EXPECT_EQ(art_highlight_by_name(highlights, *board, "G*", colour).back().prompt, "GO");
    EXPECT_THAT(highlights, ElementsAre(Key(1), Key(2)));
    EXPECT_EQ(art_highlight_by_name(highlights, *board, "GND", colour).front().centre, chip);
    // GO is already lit, and naming its pin leaves it so, where its name would turn it off.
    EXPECT_EQ(art_highlight_by_pin(highlights, *board, "IC1.4", colour).centre, chip);
    EXPECT_THAT(highlights, ElementsAre(Key(1)));
}

} // namespace
} // namespace tessel
