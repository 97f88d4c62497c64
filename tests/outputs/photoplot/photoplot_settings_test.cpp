/*
 * Checks reading, writing and repairing photoplot settings as text. One test reads an untidy file,
 * compares the whole settings struct, then writes it and reads that text again, so reader and
 * writer must agree. The other repairs the D-codes before it prints them as a table.
 */
#include "outputs/photoplot/photoplot_settings.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(PhotoplotSettings, ReadsAHandWrittenFileAndWritesItBack)
{
    // A line that starts with * is skipped, the lower-case yes leaves layer 3 off, and the second
    // DCODE on the PROFILE line is the one kept. PADSWELL 0.0075 becomes 7 thousandths, cut and
    // not rounded.
    std::string text = "* stray LAYER: 16 PLOT: YES\r\nLAYER: 2 PLOT: YES\nLAYER: 3 PLOT: yes\n"
                       "APERTURE: 9 DCODE: 50 SHAPE: SQUARE XDIM: 60\nAPERTURE: 1 DCODE:\n"
                       "PROFILE: PLOT: YES DCODE: 12 KEEPOUTS: PLOT: NO DCODE: 15\n"
                       "TARGETS: PLOT: YES DCODE: 20 OFFSETS: 1.001 -0.5\nPADSWELL: 0.0075\n"
                       "PLOTSHIFT: 2 PLOTVIAS: YES OUTDEV: TAPE GFORMAT: COMPRESSED2 MIRRORED: YES\n";
    // Forty round apertures are offered for apertures_per_shape slots; the surplus is dropped with
    // no complaint.
    for (int size = 1; size <= 40; ++size)
        text += "APERTURE: 0 DCODE: 11 SHAPE: ROUND XDIM: " + std::to_string(size) + "\n";

    std::string complaints;
    const PhotoplotSettings read =
        photo_read_settings(text, [&](std::string_view line) { complaints += line; });

    PhotoplotSettings expected{.layer_plot = {false, false, true},
                               .plot_profile = true,
                               .profile_dcode = 15,
                               .plot_targets = true,
                               .target_offset = {1001, -500},
                               .target_dcode = 20,
                               .square_apertures = {{{60, 50}}},
                               .pad_swell = 7,
                               .plot_vias = true,
                               .plot_shift = {2000, 0},
                               .mirrored = true,
                               .gerber_format = GerberFormat::compressed_2};
    for (int slot = 0; slot < apertures_per_shape; ++slot)
        expected.round_apertures[slot] = {slot + 1, 11};
    EXPECT_EQ(read, expected);
    EXPECT_EQ(complaints, "Bad aperture line\n");

    const std::string written = photo_write_settings(read);
    // The square read as number 9 sits in the first square slot and is written as 32, after the
    // round ones.
    EXPECT_THAT(written, HasSubstr("APERTURE: 32 DCODE: 50 SHAPE: SQUARE XDIM: 60\r\n"));
    EXPECT_THAT(written, HasSubstr("OFFSETS: 1.001000 -0.500000\r\n*\r\nPLOTVIAS: YES\r\n"));
    EXPECT_EQ(photo_read_settings(written), read);
}

TEST(PhotoplotSettings, TheDcodeTableHasTwoColumnsAndOnlyUsableDcodes)
{
    PhotoplotSettings settings;
    settings.round_apertures[0] = {12, 0};
    // Slot 16 heads the second column, so it prints beside slot 0. Repair turns D-code 0 into 10
    // and leaves 255.
    settings.round_apertures[16] = {1500, 255};
    photo_repair_dcodes(settings);
    EXPECT_THAT(photo_write_dcode_table(settings, "demo", false),
                StartsWith("# Dcodes for job demo\r\n# Units :- Inches\r\n\r\n"
                           "# Round Dcodes\r\n# Size     Dcode       Size     Dcode\r\n\r\n"
                           "  0.012     10         1.500    255\r\n"));
}

} // namespace
} // namespace tessel
