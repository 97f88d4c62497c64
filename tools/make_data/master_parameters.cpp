/*
 * Reads one source of sizes, heat reliefs and part prefixes into job parameters, and makes three
 * different files from it. Both the photoplot and the Gerber import settings are derived from
 * those parameters by the same path, so they rest on the same sizes. A refused line fails
 * whichever file is being made.
 */
#include "database/files/master_files.h"
#include "make_data/makers.h"
#include "make_data/source_lines.h"
#include "outputs/gerber_import/import_settings.h"
#include "outputs/photoplot/aperture_table.h"

#include <algorithm>

namespace tessel {
namespace {

bool read_prefix(PartPrefixTable& prefixes, SourceWords words)
{
    // A slot equal to a default PartPrefix counts as free, so prefixes fill the table in the order
    // of their lines, and a full table refuses the next.
    const auto slot = std::ranges::find(prefixes, PartPrefix{});
    if (slot == prefixes.end() || words.size() < 2)
        return false;
    slot->code = words.front();
    // The words are views into one line of the source, so the stretch from the second word's start
    // to the last one's end keeps the description's own spacing.
    slot->description.assign(words[1].data(), words.back().data() + words.back().size());
    return slot->code.size() <= max_prefix_length &&
           slot->description.size() <= max_prefix_description_length;
}

/// A line of a table: the row's number, then a value for each of `columns`.
template <typename Table, typename Columns>
bool read_row(Table& table, const Columns& columns, SourceWords words)
{
    const auto numbers = source_numbers(words);
    // One number more than there are columns, for the row in front. A relief line thus needs
    // seven.
    if (!numbers || numbers->size() != columns.size() + 1)
        return false;
    const int row = numbers->front();
    if (row < 0 || row >= std::ssize(table))
        return false;
    // The columns are pointers to members, so their order in the array is the order of the numbers
    // in a line.
    for (size_t column = 0; column < columns.size(); ++column)
        table[row].*columns[column] = (*numbers)[column + 1];
    return true;
}

bool read_line(JobParameters& parameters, std::string_view keyword, SourceWords words)
{
    constexpr std::array relief_columns{&HeatRelief::min_drill,     &HeatRelief::max_drill,
                                        &HeatRelief::track_width,   &HeatRelief::clearance,
                                        &HeatRelief::channel_width, &HeatRelief::antipad_clearance};
    if (keyword == "size")
        return read_row(parameters.sizes, size_rows, words);
    if (keyword == "relief")
        return read_row(parameters.heat_reliefs, relief_columns, words);
    return keyword == "prefix" && read_prefix(parameters.prefixes, words);
}

Result<JobParameters> read_parameters(std::string_view source)
{
    // The defaults go in first, and the source then overwrites only the rows it lists.
    JobParameters parameters = par_builtin_defaults(par_defaults());
    parameters.grid_mode = GridMode::inch_autopitch;
    const auto read = for_each_source_line(source, [&](std::string_view keyword, SourceWords rest) {
        return read_line(parameters, keyword, rest);
    });
    if (!read)
        return read.failure();
    return parameters;
}

Result<PhotoplotSettings> photoplot_settings_for(std::string_view source)
{
    constexpr int32_t solder_mask_swell = 10;
    const auto parameters = read_parameters(source);
    if (!parameters)
        return parameters.failure();
    return photo_settings_for_sizes(*parameters, solder_mask_swell);
}

} // namespace

Result<std::string> make_master_parameters(std::string_view source)
{
    const auto parameters = read_parameters(source);
    if (!parameters)
        return parameters.failure();
    return bytes_saved_by([&](const std::string& path) { return par_save(*parameters, path); });
}

Result<std::string> make_photoplot_settings(std::string_view source)
{
    const auto settings = photoplot_settings_for(source);
    if (!settings)
        return settings.failure();
    return photo_write_settings(*settings);
}

Result<std::string> make_gerber_import_settings(std::string_view source)
{
    const auto settings = photoplot_settings_for(source);
    if (!settings)
        return settings.failure();
    return gi_write_settings(gi_settings_for_photoplot(*settings));
}

} // namespace tessel
