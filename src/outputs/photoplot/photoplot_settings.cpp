/*
 * Turns the text of the settings file into a PhotoplotSettings and back, and writes the D-code
 * table. Reading starts from the defaults and goes line by line by keyword, so a missing line
 * leaves its default, and a line with an unknown keyword is passed over. D-codes are stored as
 * read; photo_repair_dcodes is a separate step that brings them into range afterwards. Both
 * writers build their text with plain newlines and convert it once at the end.
 */
#include "outputs/photoplot/photoplot_settings.h"

#include "database/units.h"
#include "outputs/common/keyword_file.h"
#include "outputs/common/output_units.h"
#include "platform/text.h"

namespace tessel {
namespace {

// Both lists are indexed by the value of their enum when written, so each must keep the enum's
// order: the device disc has the value 3 and writes DISC.
constexpr std::array device_names{"SERIAL1", "SERIAL2", "SCREEN", "DISC", "AUTOPLOT"};
constexpr std::array format_names{"UNCOMPRESSED", "COMPRESSED1", "COMPRESSED2"};

/// Apertures take the free slots of their shape in the order of their lines, whatever number those give.
class ApertureLines {
public:
    explicit ApertureLines(PhotoplotSettings& settings) : settings_(settings) {}

    // False means that the line didn't match. A line that matches but names another shape, or
    // comes when the 32 slots of its shape are full, is dropped and still gives true, so it raises
    // no complaint.
    bool read(KeywordReader& file)
    {
        int32_t number = 0;
        Aperture aperture;
        std::string_view shape;
        // Each skip passes over a label that aperture_lines writes: in "APERTURE: 0 DCODE: 10
        // SHAPE: ROUND XDIM: 50" these are DCODE:, SHAPE: and XDIM:.
        if (!file.integer(number)
                 .skip()
                 .integer(aperture.dcode)
                 .skip()
                 .word(shape)
                 .skip()
                 .integer(aperture.size)
                 .matched())
            return false;
        aperture.size = std::clamp(aperture.size, -longest_setting, longest_setting);
        if (shape == "ROUND" && rounds_ < apertures_per_shape)
            settings_.round_apertures[rounds_++] = aperture;
        else if (shape == "SQUARE" && squares_ < apertures_per_shape)
            settings_.square_apertures[squares_++] = aperture;
        return true;
    }

private:
    PhotoplotSettings& settings_;
    int rounds_ = 0;
    int squares_ = 0;
};

void read_layer(KeywordReader& file, PhotoplotSettings& settings)
{
    int32_t layer = 0;
    bool plot = false;
    // The number comes straight from the file, so the range test guards the array; a line that
    // fails changes nothing.
    if (file.integer(layer).skip().yes_no(plot).matched() && layer >= 0 && layer < layer_count)
        settings.layer_plot[layer] = plot;
}

// Numbers run on from first_number: the squares start at 32, so that the two shapes together take
// 0 to 63.
std::string aperture_lines(const Apertures& apertures, int first_number, const char* shape)
{
    std::string lines;
    for (int number = first_number; const Aperture& aperture : apertures)
        lines += strprintf("APERTURE: %d DCODE: %d SHAPE: %s XDIM: %d\n", number++, aperture.dcode, shape,
                           aperture.size);
    return lines;
}

std::string two_column_table(const Apertures& apertures, bool metric)
{
    constexpr int rows = apertures_per_shape / 2;
    std::string table = "# Size     Dcode       Size     Dcode\n\n";
    for (int row = 0; row < rows; ++row) {
        const Aperture& left = apertures[row];
        // Slots run down the left column and then down the right: row 0 pairs slot 0 with slot 16,
        // and row 15 pairs slot 15 with slot 31.
        const Aperture& right = apertures[row + rows];
        table += strprintf("%-10s %3d       %-10s %3d\n", units_format(left.size, metric).c_str(), left.dcode,
                           units_format(right.size, metric).c_str(), right.dcode);
    }
    return table;
}

} // namespace

PhotoplotSettings photo_read_settings(std::string_view text,
                                      const std::function<void(std::string_view)>& complain)
{
    PhotoplotSettings settings;
    ApertureLines apertures{settings};
    for (KeywordReader file{text}; file.next();) {
        if (file.at("APERTURE:")) {
            // The line is read before `complain` is tested, so that apertures are stored even when
            // nobody listens. The test is needed because calling an empty std::function throws.
            if (!apertures.read(file) && complain)
                complain("Bad aperture line\n");
        } else if (file.at("LAYER:")) {
            read_layer(file, settings);
        } else if (file.at("PROFILE:")) {
            file.skip().yes_no(settings.plot_profile).skip().integer(settings.profile_dcode);
        } else if (file.at("KEEPOUTS:")) {
            // Shares profile_dcode with the PROFILE line, so if the two give different codes, the
            // later line wins.
            file.skip().yes_no(settings.plot_keepouts).skip().integer(settings.profile_dcode);
        } else if (file.at("TARGETS:")) {
            file.skip().yes_no(settings.plot_targets).skip().integer(settings.target_dcode);
            file.skip().inches(settings.target_offset.x).inches(settings.target_offset.y);
        } else if (file.at("PLOTVIAS:")) {
            file.yes_no(settings.plot_vias);
        } else if (file.at("PADSWELL:")) {
            file.inches(settings.pad_swell);
        } else if (file.at("PLOTSHIFT:")) {
            file.inches(settings.plot_shift.x).inches(settings.plot_shift.y);
        } else if (file.at("OUTDEV:")) {
            file.choice(settings.output_device, device_names);
        } else if (file.at("GFORMAT:")) {
            file.choice(settings.gerber_format, format_names);
        } else if (file.at("MIRRORED:")) {
            file.yes_no(settings.mirrored);
        }
    }
    return settings;
}

std::string photo_write_settings(const PhotoplotSettings& settings)
{
    std::string text = aperture_lines(settings.round_apertures, 0, "ROUND");
    text += aperture_lines(settings.square_apertures, apertures_per_shape, "SQUARE");
    text += "*\n";
    for (int layer = 0; layer < layer_count; ++layer)
        text += strprintf("LAYER: %d PLOT: %s\n", layer, yes_no_word(settings.layer_plot[layer]));
    text += strprintf("PROFILE: PLOT: %s DCODE: %d\n", yes_no_word(settings.plot_profile),
                      settings.profile_dcode);
    text += strprintf("KEEPOUTS: PLOT: %s DCODE: %d\n", yes_no_word(settings.plot_keepouts),
                      settings.profile_dcode);
    text += strprintf("TARGETS: PLOT: %s DCODE: %d OFFSETS: %lf %lf\n", yes_no_word(settings.plot_targets),
                      settings.target_dcode, in_inches(settings.target_offset.x),
                      in_inches(settings.target_offset.y));
    text += "*\n";
    text += strprintf("PLOTVIAS: %s\n", yes_no_word(settings.plot_vias));
    text += strprintf("PADSWELL: %lf\n", in_inches(settings.pad_swell));
    text += "*\n";
    text +=
        strprintf("PLOTSHIFT: %lf %lf\n", in_inches(settings.plot_shift.x), in_inches(settings.plot_shift.y));
    text += strprintf("OUTDEV: %s\n", device_names[static_cast<int>(settings.output_device)]);
    text += strprintf("GFORMAT: %s\n", format_names[static_cast<int>(settings.gerber_format)]);
    text += strprintf("MIRRORED: %s\n", yes_no_word(settings.mirrored));
    return with_crlf(text);
}

void photo_repair_dcodes(PhotoplotSettings& settings)
{
    // Both bounds are themselves allowed. A slot that no line has filled holds D-code 0 and
    // becomes 10 as well, while its size stays 0.
    const auto repair = [](int32_t& dcode) {
        if (dcode < lowest_dcode || dcode > highest_dcode)
            dcode = lowest_dcode;
    };
    repair(settings.profile_dcode);
    repair(settings.target_dcode);
    for (Apertures* apertures : {&settings.round_apertures, &settings.square_apertures}) {
        for (Aperture& aperture : *apertures)
            repair(aperture.dcode);
    }
}

std::string photo_write_dcode_table(const PhotoplotSettings& settings, std::string_view job_name, bool metric)
{
    // The name is copied into a string because %s needs a terminating null, which a string_view
    // doesn't promise.
    std::string text = strprintf("# Dcodes for job %s\n", std::string(job_name).c_str());
    text += strprintf("# Units :- %s\n\n", units_name(metric));
    text += "# Round Dcodes\n" + two_column_table(settings.round_apertures, metric);
    text += "\n\n# Square Dcodes\n" + two_column_table(settings.square_apertures, metric);
    text += strprintf("\n\n# Target marker dcode\n%d\n\n", settings.target_dcode);
    text += strprintf("# Profile dcode\n%d\n", settings.profile_dcode);
    return with_crlf(text);
}

} // namespace tessel
