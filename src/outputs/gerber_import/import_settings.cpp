/*
 * Converts the import settings to and from a text of keywords, and derives them from photoplot
 * settings. Reading starts from defaults and lets each recognised keyword overwrite its own part,
 * so a missing keyword leaves its default. Writing gives the apertures as one row per D-code in
 * ascending order, an order that the reader depends on because it ignores the written numbers.
 */
#include "outputs/gerber_import/import_settings.h"

#include "outputs/common/keyword_file.h"
#include "platform/text.h"

namespace tessel {
namespace {

// The settings index these arrays: false is the first name of a pair and true the second, and
// shape_names follows the order of GerberShape. Reordering them changes what stored files mean.
constexpr std::array type_names{"IG_ABSOLUTE", "IG_INCREMENTAL"};
constexpr std::array units_names{"INCHES", "MILLIMETRES"};
constexpr std::array shape_names{"ROUND", "SQUARE", "RNDEND", "SQREND"};

bool is_layer(int32_t number)
{
    return number >= 0 && number < layer_count;
}

KeywordReader& read_length(KeywordReader& file, int32_t& thou)
{
    file.integer(thou);
    thou = std::clamp(thou, -longest_setting, longest_setting);
    return file;
}

void read_layer(std::string_view text, GerberImportSettings& settings)
{
    KeywordReader line{text};
    int32_t layer = 0;
    int32_t pads_to = 0;
    int32_t flag = 0;
    // The line "3 5 1 TOP.GBR" selects that file for layer 3 and sends its pads to layer 5. A
    // missing number or a layer out of range drops the whole line, which also keeps the index
    // below within the array.
    if (line.integer(layer).integer(pads_to).integer(flag).matched() && is_layer(layer) && is_layer(pads_to))
        settings.layers[layer] = {{flag != 0, line.file_name()}, pads_to};
}

/// A line's place gives its D-code, whatever number it has.
void read_apertures(KeywordReader& file, GerberApertures& apertures)
{
    // Drops what is left of the DCODES: line, so that the first aperture gets the row after it.
    file.rest_of_line();
    for (GerberAperture& aperture : apertures) {
        KeywordReader line{file.rest_of_line()};
        // The three skips pass over DCODE:, its number and SHAPE:, and each later skip passes over
        // XDIM: or YDIM:.
        line.skip().skip().skip().choice(aperture.shape, shape_names);
        read_length(line.skip(), aperture.x_size);
        read_length(line.skip(), aperture.y_size);
        // A row with XDIM 50 and YDIM 0 becomes 50 by 50.
        if (aperture.y_size == 0)
            aperture.y_size = aperture.x_size;
    }
}

} // namespace

GerberImportSettings::GerberImportSettings()
{
    for (int layer = 0; layer < layer_count; ++layer)
        layers[layer].pads_to = layer;
}

GerberImportSettings gi_read_settings(std::string_view text, const GerberImportSettings& last)
{
    GerberImportSettings settings;
    for (int layer = 0; layer < layer_count; ++layer)
        settings.layers[layer].file.selected = last.layers[layer].file.selected;
    for (KeywordReader file{text}; file.next();) {
        if (file.at("DCODEFILE:"))
            file.skip();
        else if (file.at("FORMAT:"))
            file.integer(settings.decimal_places);
        else if (file.at("TYPE:"))
            file.choice(settings.incremental, type_names);
        else if (file.at("GERBUNITS:"))
            file.choice(settings.metric_coordinates, units_names);
        else if (file.at("SHIFTUNITS:"))
            file.choice(settings.metric_shift, units_names);
        else if (file.at("XSHIFT:"))
            read_length(file, settings.shift.x);
        else if (file.at("YSHIFT:"))
            read_length(file, settings.shift.y);
        else if (file.at("LAYER:"))
            read_layer(file.rest_of_line(), settings);
        else if (file.at("DCODES:"))
            read_apertures(file, settings.apertures);
    }
    return settings;
}

std::string gi_write_settings(const GerberImportSettings& settings)
{
    std::string text = strprintf("FORMAT: %d\n", settings.decimal_places);
    text += strprintf("TYPE: %s\n", type_names[settings.incremental]);
    text += strprintf("GERBUNITS: %s\n", units_names[settings.metric_coordinates]);
    text += strprintf("SHIFTUNITS: %s\n", units_names[settings.metric_shift]);
    text += strprintf("XSHIFT: %d\nYSHIFT: %d\n*\n", settings.shift.x, settings.shift.y);
    for (int number = 0; const GerberImportLayer& layer : settings.layers)
        text += strprintf("LAYER: %d %d %d %s\n", number++, layer.pads_to, layer.file.selected,
                          layer.file.name.c_str());
    text += "DCODES:\n";
    for (int dcode = lowest_dcode; const GerberAperture& aperture : settings.apertures)
        text += strprintf("DCODE: %d SHAPE: %s XDIM: %d YDIM: %d\n", dcode++,
                          shape_names[static_cast<size_t>(aperture.shape)], aperture.x_size, aperture.y_size);
    return with_crlf(text);
}

GerberImportSettings gi_settings_for_photoplot(const PhotoplotSettings& plot)
{
    GerberImportSettings settings;
    const auto take = [&](const Apertures& apertures, GerberShape shape) {
        for (const auto& [size, dcode] : apertures) {
            // Empty entries and D-codes outside the table are left out, as the code is used as an
            // index. Square apertures are taken last and win over a round one with the same
            // D-code.
            if (size > 0 && dcode >= lowest_dcode && dcode <= highest_dcode)
                settings.apertures[dcode - lowest_dcode] = {shape, size, size};
        }
    };
    take(plot.round_apertures, GerberShape::round);
    take(plot.square_apertures, GerberShape::square);
    return settings;
}

} // namespace tessel
