/*
 * Fits the partcode table to the references of one pin list and takes the changes that are typed
 * into it. fut_collect_partcodes keeps the earlier rows that match the file, then adds rows for
 * letters that are still lacking, and only then makes up prefixes for rows left without one. Made
 * up sooner, a code such as AA could take the prefix that the file's own letters AA would have
 * served as.
 */
#include "outputs/futurenet/partcode_table.h"

#include "database/outlines.h"
#include "database/text_helpers.h"
#include "platform/text.h"

#include <algorithm>
#include <set>

namespace tessel::futurenet {
namespace {

constexpr std::string_view generated_codes =
    "AABBCCDDEEFFGGHHIIJJKKLLMMNNOOPPQQRRSSTTUUVVWWXXYYZZZAZBZCZDZEZF";
constexpr std::string_view letterless_partcode = "SY";

bool has_prefix(const PartcodeTable& table, std::string_view prefix)
{
    for (int row = 0; row < part_prefix_count; ++row)
        if (table.used[row] && equal_ignoring_case(table.rows[row].tessel, prefix))
            return true;
    return false;
}

PartcodeTable keep_used_rows(const PinList& file, const PartcodeRows& rows)
{
    PartcodeTable table;
    for (const std::string& reference : file.references) {
        const std::string letters = fut_letters(reference);
        if (letters.empty())
            break;
        for (int row = 0; row < part_prefix_count; ++row)
            if (equal_ignoring_case(rows[row].futurenet, letters))
                table.used.set(row);
    }
    std::set<std::string> prefixes;
    for (int row = 0; row < part_prefix_count; ++row) {
        if (!table.used[row])
            continue;
        table.rows[row] = rows[row];
        // Of two rows with one prefix the first keeps it; the emptied one gets a made-up code in
        // generate_missing_prefixes.
        if (!prefixes.insert(vdu_upcase_trim(rows[row].tessel)).second)
            table.rows[row].tessel.clear();
    }
    return table;
}

/// The first row that the file doesn't use takes the letters, as they are written.
bool add_partcode(PartcodeTable& table, const std::string& letters)
{
    // Case counts here, unlike in keep_used_rows: for u1, a kept row U doesn't do, and u gets a
    // row of its own, because prefix_index compares exactly too.
    if (std::ranges::count(table.rows, letters, &Partcode::futurenet) > 0)
        return true;
    int row = 0;
    while (row < part_prefix_count && table.used[row])
        ++row;
    if (row == part_prefix_count)
        return false;
    // Two rows with one prefix would make their parts one.
    const bool serves_as_prefix = std::ssize(letters) <= max_prefix_length && !has_prefix(table, letters);
    table.rows[row] = {.futurenet = letters, .tessel = serves_as_prefix ? letters : ""};
    table.used.set(row);
    return true;
}

/// There are as many codes as rows, so one is always free.
void generate_missing_prefixes(PartcodeTable& table)
{
    for (int row = 0; row < part_prefix_count; ++row) {
        if (!table.used[row] || !table.rows[row].tessel.empty())
            continue;
        // Each code is stored before the next row is looked at, so searching from the start again
        // doesn't hand one out twice.
        size_t code = 0;
        while (has_prefix(table, generated_codes.substr(code, max_prefix_length)))
            code += max_prefix_length;
        table.rows[row].tessel = generated_codes.substr(code, max_prefix_length);
        table.generated.set(row);
    }
}

} // namespace

int PartcodeTable::prefix_index(std::string_view reference) const
{
    const std::string letters = fut_letters(reference);
    // Rows count from 1 in the result, as 0 stands for no match; fut_convert_parts takes the 1 off
    // again.
    for (int row = 0; row < part_prefix_count; ++row)
        if (used[row] && rows[row].futurenet == letters)
            return row + 1;
    return 0;
}

int PartcodeTable::field_length(int row, PartcodeColumn column) const
{
    // The letters of a row in use can't be typed over, since prefix_index finds the row of a
    // reference by them.
    if (column == PartcodeColumn::futurenet)
        return used[row] ? 0 : max_text_length;
    return column == PartcodeColumn::tessel ? max_prefix_length : max_outline_name_length;
}

bool PartcodeTable::enter(int row, PartcodeColumn column, const std::string& text)
{
    const std::string name = vdu_upcase_trim(text);
    if (column == PartcodeColumn::futurenet) {
        rows[row].futurenet = text;
    } else if (column == PartcodeColumn::outline) {
        rows[row].outline = name;
    } else if (has_prefix(*this, name)) {
        return false;
    } else if (!name.empty() || !used[row]) { // The file's parts must be left with a prefix.
        rows[row].tessel = name;
        generated.reset(row);
    }
    // Also reached when an empty prefix for a row in use was ignored, so true doesn't prove a
    // change.
    return true;
}

std::optional<PartcodeTable> fut_collect_partcodes(const PinList& file, const PartcodeRows& rows)
{
    PartcodeTable table = keep_used_rows(file, rows);
    for (const std::string& reference : file.references) {
        const std::string letters = fut_letters(reference);
        if (!add_partcode(table, letters.empty() ? std::string{letterless_partcode} : letters))
            return std::nullopt;
    }
    generate_missing_prefixes(table);
    return table;
}

} // namespace tessel::futurenet
