// The exchange files' bytes, and the sizes that returning tracks get.
#include "routing/ripup/exchange/export.h"
#include "routing/ripup/router_fixture.h"

namespace tessel::ripup {
namespace {

// Reads one signed 32-bit value per four bytes, so a tail shorter than four bytes is dropped
// rather than reported. The cursor is taken by value.
std::vector<int32_t> words_of(ByteCursor in)
{
    std::vector<int32_t> words;
    while (in.remaining() >= sizeof(int32_t))
        words.push_back(in.get_i32());
    return words;
}

TEST(RipupExchange, TheBoardFileHoldsPowerCodesPadstacksPinsAndNets)
{
    BoardBuilder board =
        empty_board().part("C1", "SMD2", {1000, 1000}, 1).net("lone", {}).power_net("GND", {"C1.2", "C1.1"});
    const Design design = board.design();
    BlockWriter out;
    write_board_file(out, sr_export(design, LayerPlan{design.parameters}).board);
    // Shifts bind tighter than the bars, so this is 1 + 5632 + 8192 = 13825, the same word for
    // both pins.
    constexpr int32_t pin_flags = 1 | 11 << 9 | 1 << 13;
    EXPECT_EQ(words_of(ByteCursor{out.bytes()}),
              (std::vector<int32_t>{2, 0, 0,         0,    0,   0, 0, 0,         4,  0x113, 40, 1000, 1000,
                                    1, 1, pin_flags, 1000, 800, 2, 1, pin_flags, 16, 2,     2,  2,    1}));
}

TEST(RipupExchange, ARoutesFileCutShortAnywhereIsRefused)
{
    const RoutesFile routes{.vias = {{true, {1, 2}, 3}},
                            .tracks = {{2, true, 12, 3, {{1, 2}, {5, 6}}}},
                            .connections = {{0, false, 12, 4, {{7, 8}, {9, 10}}}},
                            .marks = {{PlaneMark::heat_relief, {1, 2}, 5, 10, 3}}};
    BlockWriter out;
    write_routes_file(out, routes);
    // 105 bytes in all, the last of them a single byte after the four records.
    EXPECT_EQ(out.bytes().size(), 17 + 33 + 33 + 21 + 1);
    // The bound is inclusive: prefixes of 0 to 104 bytes must fail, and the whole 105 must not.
    // Losing just the final byte therefore counts as a cut too.
    for (size_t length = 0; length <= out.bytes().size(); ++length) {
        ByteCursor in{std::string_view{out.bytes()}.substr(0, length)};
        read_routes_file(in);
        EXPECT_EQ(in.failed(), length < out.bytes().size()) << length;
    }
}

TEST(RipupExchange, ANewTrackWidthTakesAFreePlaceBesideTheMostSimilarOne)
{
    JobParameters parameters = sample_parameters();
    SizesTable& sizes = parameters.sizes;
    // Empties two places for new widths. The calls below write to the table, so their order
    // matters: 21 takes place 9, which leaves place 5 for 23.
    sizes[5].track = sizes[9].track = 0;
    EXPECT_EQ(track_size_for_width(sizes, 12, parameters), parameters.signal_size_index);
    EXPECT_EQ(track_size_for_width(sizes, 20, parameters), 7);
    EXPECT_EQ(track_size_for_width(sizes, 21, parameters), 9);
    EXPECT_EQ(track_size_for_width(sizes, 23, parameters), 5);
    EXPECT_EQ(sizes[5].track, 23);
    // Both emptied places are filled by now, so 50 has to share an index.
    EXPECT_EQ(track_size_for_width(sizes, 50, parameters), 4);
}

} // namespace
} // namespace tessel::ripup
