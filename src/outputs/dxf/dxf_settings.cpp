/*
 * Reads and writes the parameters file, in which a keyword opens the line of each setting. Reading
 * starts from the defaults and changes what a known keyword names, so lines may be missing or come
 * in another order. Writing uses the same keywords, name tables and row layout, so the two
 * directions must be changed together.
 */
#include "outputs/dxf/dxf_settings.h"

#include "outputs/common/keyword_file.h"
#include "platform/text.h"

namespace tessel {
namespace {

// Indexed by DxfUnits when written, so the order must be that of the enum.
constexpr std::array units_names{"INCHES", "THOU", "CENTIMETRES", "MILLIMETRES"};
constexpr std::array mode_names{"APPEND", "OVERWRITE"};

KeywordReader& read_switch(KeywordReader& file, bool& on)
{
    // Without a word the switch keeps its value; a word other than the yes word turns it off.
    if (std::string_view answer; file.word(answer).matched())
        on = equal_ignoring_case(answer, yes_no_word(true));
    return file;
}

void read_row(std::string_view text, TransferFile& row)
{
    KeywordReader line{text};
    // The skip passes over the FILENAME: label that row_text writes.
    if (read_switch(line, row.selected).skip().matched())
        row.name = line.file_name();
}

void read_layer(std::string_view text, DxfSettings& settings)
{
    KeywordReader line{text};
    // The skip passes over the TRANSFER: label. The number comes from the file, so its range is
    // checked before it becomes an index.
    if (int32_t layer = 0; line.integer(layer).skip().matched() && layer >= 0 && layer < layer_count)
        read_row(line.rest_of_line(), settings.layers[layer]);
}

std::string row_text(const TransferFile& row)
{
    return strprintf("%s FILENAME: %s\n", yes_no_word(row.selected), row.name.c_str());
}

} // namespace

DxfSettings dxf_read_settings(std::string_view text, const DxfSettings& last)
{
    // Only the two profile files carry over from the last settings; a layer that the text leaves
    // out goes back to its default.
    DxfSettings settings{.profile_out = last.profile_out, .profile_in = last.profile_in};
    for (KeywordReader file{text}; file.next();) {
        if (file.at("XSHIFT:"))
            file.inches(settings.shift.x);
        else if (file.at("YSHIFT:"))
            file.inches(settings.shift.y);
        else if (file.at("DXFUNITS:"))
            file.choice(settings.units, units_names);
        else if (file.at("VIAS:"))
            read_switch(file, settings.transfer_vias);
        else if (file.at("ARTWIDTH:"))
            read_switch(file, settings.artwork_at_width);
        else if (file.at("PROFILEMODE:"))
            file.choice(settings.profile_in_mode, mode_names);
        else if (file.at("LAYER:"))
            read_layer(file.rest_of_line(), settings);
        else if (file.at("PROFILEOUT:"))
            read_row(file.rest_of_line(), settings.profile_out);
        else if (file.at("PROFILEIN:"))
            read_row(file.rest_of_line(), settings.profile_in);
    }
    return settings;
}

std::string dxf_write_settings(const DxfSettings& settings)
{
    std::string text = strprintf("XSHIFT: %lf\n", in_inches(settings.shift.x));
    text += strprintf("YSHIFT: %lf\n", in_inches(settings.shift.y));
    text += strprintf("DXFUNITS: %s\n", units_names[static_cast<size_t>(settings.units)]);
    text += strprintf("VIAS: %s\n", yes_no_word(settings.transfer_vias));
    text += strprintf("ARTWIDTH: %s\n", yes_no_word(settings.artwork_at_width));
    text += strprintf("PROFILEMODE: %s\n", mode_names[static_cast<size_t>(settings.profile_in_mode)]);
    text += "*\n";
    for (int layer = 0; layer < layer_count; ++layer)
        text += strprintf("LAYER: %d TRANSFER: ", layer) + row_text(settings.layers[layer]);
    text += "PROFILEOUT: " + row_text(settings.profile_out);
    text += "PROFILEIN: " + row_text(settings.profile_in);
    return with_crlf(text);
}

} // namespace tessel
