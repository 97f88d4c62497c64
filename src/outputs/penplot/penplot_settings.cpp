/*
 * Reads and writes the settings of the pen plots as lines of keywords and values. Reading starts
 * from the defaults: pen_read_settings goes through the text, and read_keyword hands the values
 * after a known keyword to a small reader that stores them. Writing builds the same lines section
 * by section, and pen_write_settings joins them. A keyword or the order of a line's values
 * therefore has to change in the reader and the writer together.
 */
#include "outputs/penplot/penplot_settings.h"

#include "outputs/common/keyword_file.h"
#include "platform/text.h"

namespace tessel {
namespace {

// The writers use an enum's value as the index into these names, so each array keeps the order of
// its enum: PenPadType::hollow is 2 and gives "HOLLOW".
constexpr std::array pad_type_names{"FILLED", "UNFILLED", "HOLLOW"};
constexpr std::array pad_shape_names{"OCTAGONAL", "ROUND"};
constexpr std::array track_type_names{"FILLED", "UNFILLED", "NOWIDTH"};
constexpr std::array track_shape_names{"PARALLEL", "ROUNDED"};
constexpr std::array plotter_names{"HPGL", "HOUSTON", "DOTMATRIX"};

// The member pointer lets one table serve both ways: to find the setting that a name is read into,
// and to list the settings to write.
struct NamedChoice {
    const char* name;
    PenChoice PenPlotSettings::*choice;
};
// The order of the rows is that of the CIRCUIT: lines in the file. Reading searches by name and
// does not depend on it.
constexpr NamedChoice circuit_choices[] = {
    {"SYMBOLS", &PenPlotSettings::symbols},       {"CONNECTIONS", &PenPlotSettings::connections},
    {"SYMTEXT", &PenPlotSettings::symbol_text},   {"NONELEC", &PenPlotSettings::non_electrical},
    {"OUTLINE", &PenPlotSettings::sheet_outline},
};
// "SYMBOLS" stands in both tables for different settings, so the keyword in front of the name
// decides which table is searched.
constexpr NamedChoice drill_choices[] = {
    {"SYMBOLS", &PenPlotSettings::drill_symbols},
    {"HOLEDATA", &PenPlotSettings::drill_table},
};

// The two skips pass over the labels before the values without checking them, so "PEN:" in a
// LAYER: line and the bare "PEN" in a CIRCUIT: line both read. The pen's number is not checked
// here; Plotter::pen_select brings it into range.
void read_choice(KeywordReader& file, PenChoice& choice)
{
    file.skip().yes_no(choice.plot).skip().integer(choice.pen);
}

void read_named_choice(KeywordReader& file, std::span<const NamedChoice> known, PenPlotSettings& settings)
{
    std::string_view name;
    file.word(name);
    const auto found = std::ranges::find(known, name, &NamedChoice::name);
    // Takes the values that follow an unknown name, so that the line is used up and no setting
    // changes.
    PenChoice ignored;
    read_choice(file, found != known.end() ? settings.*found->choice : ignored);
}

void read_pen(KeywordReader& file, PenPlotSettings& settings)
{
    int32_t number = 0;
    // Any other number would index outside the pens. The rest of such a line can stay unread,
    // because WIDTH:, SPEED: and FORCE: are not keywords of read_keyword.
    if (!file.integer(number).matched() || number < 1 || number > pen_count)
        return;
    PlotterPen& pen = settings.pens[number - 1];
    file.skip().integer(pen.width).skip().integer(pen.speed).skip().integer(pen.force);
}

void read_layer(KeywordReader& file, PenPlotSettings& settings)
{
    int32_t layer = 0;
    file.integer(layer);
    // The line of an unknown layer is read too, or its "PEN:" would pass for a keyword.
    PenChoice ignored;
    read_choice(file, layer >= 0 && layer < layer_count ? settings.layers[layer] : ignored);
}

/// The passes that fill a pad, and so the size of the plot, grow with the scale.
void read_scale(KeywordReader& file, int32_t& scale)
{
    // With one decimal kept, "1.5" becomes 15. A scale of 250 would become 2500 and is cut to
    // 1000, a hundred times full scale.
    file.decimal(scale, pen_scale_decimals);
    scale = std::min(scale, pen_largest_scale * pen_full_scale);
}

void read_mirror(KeywordReader& file, PenPlotSettings& settings)
{
    // Without a word the setting stays as it was; a word other than the one for yes turns
    // mirroring off.
    if (std::string_view word; file.word(word).matched())
        settings.art_mirror = equal_ignoring_case(word, yes_no_word(true));
}

// A word that matches no branch, such as the "*" between sections, changes nothing.
void read_keyword(KeywordReader& file, PenPlotSettings& settings)
{
    if (file.at("PEN:"))
        read_pen(file, settings);
    else if (file.at("LAYER:"))
        read_layer(file, settings);
    else if (file.at("CIRCUIT:"))
        read_named_choice(file, circuit_choices, settings);
    else if (file.at("CIRCUITPAGE:"))
        file.integer(settings.circuit_page);
    else if (file.at("DRILLSHEET:"))
        read_named_choice(file, drill_choices, settings);
    else if (file.at("ARTPROFILE:"))
        read_choice(file, settings.profile);
    else if (file.at("ARTKEEPOUT:"))
        read_choice(file, settings.keepouts);
    else if (file.at("PLOTSHIFT:"))
        file.inches(settings.art_shift.x).inches(settings.art_shift.y);
    else if (file.at("CIRCUITSHIFT:"))
        file.inches(settings.circuit_shift.x).inches(settings.circuit_shift.y);
    else if (file.at("HPGLSCALE:"))
        file.integer(settings.hpgl_p1.x)
            .integer(settings.hpgl_p1.y)
            .integer(settings.hpgl_p2.x)
            .integer(settings.hpgl_p2.y);
    else if (file.at("SFACTOR:"))
        file.decimal(settings.scale_factor_x, pen_factor_decimals)
            .decimal(settings.scale_factor_y, pen_factor_decimals);
    else if (file.at("PLOTSCALE:"))
        read_scale(file, settings.art_scale);
    else if (file.at("CIRPLOTSCALE:"))
        read_scale(file, settings.circuit_scale);
    else if (file.at("PLOTTERTYPE:"))
        file.choice(settings.plotter_type, plotter_names);
    else if (file.at("PADTYPE:"))
        file.choice(settings.pad_type, pad_type_names);
    else if (file.at("PADSHAPE:"))
        file.choice(settings.pad_shape, pad_shape_names);
    else if (file.at("TRACKTYPE:"))
        file.choice(settings.track_type, track_type_names);
    else if (file.at("TRACKSHAPE:"))
        file.choice(settings.track_shape, track_shape_names);
    else if (file.at("ARTMIRROR:"))
        read_mirror(file, settings);
    else if (file.at("OUTDEV:") || file.at("AUTOPAUSE:") || file.at("PRINTERTYPE:") ||
             file.at("PRINTERMODE:"))
        file.skip(); // Older files have these.
}

std::string pen_lines(const PenPlotSettings& settings)
{
    std::string lines;
    // Pens count from 1 in the file and from 0 in the array; read_pen takes the one off again.
    for (int number = 1; const PlotterPen& pen : settings.pens)
        lines +=
            strprintf("PEN: %d WIDTH: %d SPEED: %d FORCE: %d\n", number++, pen.width, pen.speed, pen.force);
    return lines;
}

std::string artwork_lines(const PenPlotSettings& settings)
{
    std::string lines;
    // Layers, unlike pens, are numbered from 0 in the file too.
    for (int layer = 0; const PenChoice& choice : settings.layers)
        lines += strprintf("LAYER: %d PLOT: %s PEN: %d\n", layer++, yes_no_word(choice.plot), choice.pen);
    lines +=
        strprintf("ARTPROFILE: PLOT: %s PEN: %d\n", yes_no_word(settings.profile.plot), settings.profile.pen);
    lines += strprintf("ARTKEEPOUT: PLOT: %s PEN: %d\n", yes_no_word(settings.keepouts.plot),
                       settings.keepouts.pen);
    lines += strprintf("PADTYPE: %s\n", pad_type_names[static_cast<int>(settings.pad_type)]);
    lines += strprintf("PADSHAPE: %s\n", pad_shape_names[static_cast<int>(settings.pad_shape)]);
    lines += strprintf("TRACKTYPE: %s\n", track_type_names[static_cast<int>(settings.track_type)]);
    return lines + strprintf("TRACKSHAPE: %s\n", track_shape_names[static_cast<int>(settings.track_shape)]);
}

std::string circuit_lines(const PenPlotSettings& settings)
{
    std::string lines;
    for (const auto& [name, member] : circuit_choices) {
        const PenChoice& choice = settings.*member;
        lines += strprintf("CIRCUIT: %s PLOT: %s PEN %d\n", name, yes_no_word(choice.plot), choice.pen);
    }
    return lines + strprintf("CIRCUITPAGE: %d\n", settings.circuit_page);
}

std::string drill_lines(const PenPlotSettings& settings)
{
    std::string lines;
    for (const auto& [name, member] : drill_choices) {
        const PenChoice& choice = settings.*member;
        lines += strprintf("DRILLSHEET: %s PLOT: %s PEN %d\n", name, yes_no_word(choice.plot), choice.pen);
    }
    return lines;
}

std::string layout_lines(const PenPlotSettings& settings)
{
    // Dividing as doubles keeps the decimals: a scale of 15 is written as 1.500000 and a factor of
    // 10050 as 1.005000.
    const auto factor = [](double value) { return value / pen_unit_factor; };
    const auto scale = [](double value) { return value / pen_full_scale; };
    return strprintf("PLOTSHIFT: %lf %lf\n", in_inches(settings.art_shift.x),
                     in_inches(settings.art_shift.y)) +
           strprintf("ARTMIRROR: %s\n", yes_no_word(settings.art_mirror)) +
           strprintf("CIRCUITSHIFT: %lf %lf\n", in_inches(settings.circuit_shift.x),
                     in_inches(settings.circuit_shift.y)) +
           strprintf("SFACTOR: %lf %lf\n", factor(settings.scale_factor_x), factor(settings.scale_factor_y)) +
           strprintf("PLOTSCALE: %lf\n", scale(settings.art_scale)) +
           strprintf("CIRPLOTSCALE: %lf\n", scale(settings.circuit_scale));
}

std::string plotter_lines(const PenPlotSettings& settings)
{
    return strprintf("PLOTTERTYPE: %s\n", plotter_names[static_cast<int>(settings.plotter_type)]) +
           strprintf("HPGLSCALE: %d %d %d %d\n", settings.hpgl_p1.x, settings.hpgl_p1.y, settings.hpgl_p2.x,
                     settings.hpgl_p2.y);
}

} // namespace

PenPlotSettings pen_read_settings(std::string_view text)
{
    PenPlotSettings settings;
    for (KeywordReader file{text}; file.next();)
        read_keyword(file, settings);
    return settings;
}

std::string pen_write_settings(const PenPlotSettings& settings)
{
    std::string text;
    // Each of these sections is closed by a "*" line; the plotter's own lines come last and have
    // none. All lines are built with a bare "\n", and the line ends are converted once for the
    // whole text.
    for (const auto section : {pen_lines, artwork_lines, circuit_lines, drill_lines, layout_lines})
        text += section(settings) + "*\n";
    return with_crlf(text + plotter_lines(settings));
}

} // namespace tessel
