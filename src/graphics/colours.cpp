/*
 * Holds the colour table and finds its entries by name, by components or by index. col_read_defs
 * fills it from a text file and then refreshes the indexes kept in the drawing layer's screen;
 * until that has succeeded once, names are not found. An entry's position is its colour index, so
 * entries are only appended until the next file replaces them all.
 */
#include "graphics/colours.h"

#include "graphics/layer.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

namespace tessel {

namespace {

constexpr std::size_t table_capacity = 100;
constexpr const char* section_name = "[Fixed]";
// Also supplies 255 as the upper bound of a component.
constexpr Rgb white{255, 255, 255};

struct ColourEntry {
    std::string name;
    Rgb colour;
    std::optional<ColourIndex> stands_for; ///< For an alias: an entry that is none.
};

std::vector<ColourEntry> table;

// The first match wins when a name occurs twice. An alias yields the index of the entry it stands
// for, never its own: if Red is entry 5 and entry 8 is its alias, both names give 5.
std::optional<ColourIndex> find_colour(std::string_view name)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (equal_ignoring_case(table[i].name, name))
            return table[i].stands_for.value_or(static_cast<ColourIndex>(i));
    }
    return std::nullopt;
}

bool col_line_starts(std::string_view line, std::string_view word)
{
    // Only the start has to match, so text behind the word is ignored. A line shorter than the
    // word never matches.
    return equal_ignoring_case(trimmed(line).substr(0, word.size()), word);
}

bool col_find_section(std::istream& file, std::string_view name)
{
    for (std::string line; std::getline(file, line);) {
        if (col_line_starts(line, name))
            return true;
    }
    return false;
}

std::uint8_t col_parse_number(const std::string& text)
{
    constexpr int decimal = 10;
    constexpr int hexadecimal = 16;
    // The base is explicit, so a leading zero doesn't mean octal: "010" is 10 and "0x10" is 16.
    // Text without a number gives 0, "300" gives 255 and "-5" gives 0.
    const long value =
        std::strtol(text.c_str(), nullptr, col_line_starts(text, "0x") ? hexadecimal : decimal);
    return static_cast<std::uint8_t>(std::clamp<long>(value, 0, white.red));
}

/// Nothing for a comment or any other line that defines no colour.
std::optional<ColourEntry> parse_entry(const std::string& line)
{
    std::istringstream words(line);
    std::string keyword, name, red, green, blue, existing;
    words >> keyword >> name;
    if (equal_ignoring_case(keyword, "assign") && words >> red >> green >> blue)
        return ColourEntry{
            name, {col_parse_number(red), col_parse_number(green), col_parse_number(blue)}, {}};
    if (equal_ignoring_case(keyword, "alias") && words >> existing) {
        // The target must already be in the table, so an alias has to come after the colour it
        // names. As find_colour resolves aliases, an alias of an alias stores the final entry and
        // no chains arise. The colour is copied too, so that graf_inq_rgb works for the alias's
        // own index.
        if (const auto target = find_colour(existing))
            return ColourEntry{name, graf_inq_rgb(*target), target};
    }
    return std::nullopt;
}

void read_section(std::istream& file)
{
    for (std::string line; std::getline(file, line) && !col_line_starts(line, "[End]");) {
        const auto entry = parse_entry(line);
        if (!entry)
            continue;
        // Checked after parsing, so comments behind the hundredth entry do no harm. The entries
        // read so far stay.
        if (table.size() == table_capacity)
            return graf_error_box("Colour table overflow");
        table.push_back(*entry);
    }
}

void look_up_standard_colours(GrafScreen& screen)
{
    // The order must follow the members of NamedColours, which are filled by position.
    screen.named = {graf_inq_pixval("White"), graf_inq_pixval("Red"),    graf_inq_pixval("Green"),
                    graf_inq_pixval("Blue"),  graf_inq_pixval("Yellow"), graf_inq_pixval("Magenta"),
                    graf_inq_pixval("Cyan"),  graf_inq_pixval("Black")};
    // Looks up Layercol0 to Layercol15; each name that is missing brings its own message and index
    // 0.
    for (std::size_t i = 0; i < screen.layer_colours.size(); ++i)
        screen.layer_colours[i] = graf_inq_pixval(strprintf("Layercol%-d", static_cast<int>(i)));
}

} // namespace

bool col_read_defs(const std::string& path)
{
    const auto content = read_file(path);
    if (!content) {
        graf_error_box(strprintf("Cannot load colour definition file\n   %s\n", path.c_str()) +
                       content.reason() + "\n");
        return false;
    }
    std::istringstream file(*content);
    if (!col_find_section(file, section_name)) {
        graf_error_box(strprintf("Cannot find %s section in file\n%s", section_name, path.c_str()));
        return false;
    }
    // Cleared only once the file and its section are found, so a failure up to here leaves the old
    // colours in use. Entries added by col_match_rgb are lost too.
    table.clear();
    read_section(file);
    // The saved indexes refer to positions in the old table, so this has to follow the reading.
    look_up_standard_colours(graf::layer.screen);
    graf::layer.pen_dirty = true;
    return true;
}

bool col_name_exists(std::string_view name)
{
    return find_colour(name).has_value();
}

ColourIndex col_match_rgb(Rgb colour)
{
    // Aliases are passed over, so the result is the same index that a lookup by name gives.
    const auto match = std::ranges::find_if(
        table, [&](const ColourEntry& entry) { return !entry.stands_for && entry.colour == colour; });
    // Taken before push_back, which may invalidate the iterator. Without a match it equals the
    // table's size, exactly where the new entry lands: 12 in a table of 12.
    const auto index = static_cast<ColourIndex>(match - table.begin());
    if (match != table.end())
        return index;
    if (table.size() == table_capacity)
        return 0;
    table.push_back({"??", colour, {}});
    return index;
}

ColourIndex graf_inq_pixval(std::string_view name)
{
    if (const auto index = find_colour(name))
        return *index;
    graf_error_box(
        strprintf("graf_inq_pixval error :-\nCannot find '%s' in coldefs.txt\n", std::string(name).c_str()));
    return 0;
}

Rgb graf_inq_rgb(ColourIndex colour)
{
    // A negative index turns into a huge unsigned one, so the single comparison below catches it
    // as well.
    const auto index = static_cast<std::size_t>(colour);
    return index < table.size() ? table[index].colour : white;
}

void graf_error_box(const std::string& message)
{
    show_message(message, "Kadmoor system error", MessageIcon::information);
}

} // namespace tessel
