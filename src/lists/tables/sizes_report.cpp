/*
 * Lays out the track and pad sizes and the heat reliefs as fixed-width text, in the units that
 * `metric` selects. sizes_report writes the headings and calls one line function for each table
 * row, and both of those format their values through cell. The headings are aligned by hand with
 * the format strings, so a change to one needs the same change to the other.
 */
#include "lists/tables/sizes_report.h"

#include "database/units.h"
#include "platform/text.h"

namespace tessel {
namespace {

std::string cell(int32_t thou, bool metric)
{
    // Trimmed so that the column widths in the formats below alone decide the spacing.
    return std::string{trimmed(units_format(thou, metric))};
}

std::string sizes_line(int index, const Sizes& sizes, bool metric)
{
    // The widths are minimums and cut nothing off. Where two columns have no space between them, a
    // value of seven characters or more runs into the next.
    return strprintf(
        "%-2d     %-7s %-7s%-7s %-7s  %-7s%-7s %-7s%-7s\n", index, cell(sizes.track, metric).c_str(),
        cell(sizes.drill, metric).c_str(), cell(sizes.round_pad, metric).c_str(),
        cell(sizes.square_pad, metric).c_str(), cell(sizes.round_finger_length, metric).c_str(),
        cell(sizes.round_finger_width, metric).c_str(), cell(sizes.square_finger_length, metric).c_str(),
        cell(sizes.square_finger_width, metric).c_str());
}

std::string relief_line(const HeatRelief& relief, bool first, bool last, bool metric)
{
    // The first range is printed from 0 and the last up to "Max", whatever limits are stored
    // there, so the printed ranges are open at both ends.
    return strprintf(" %-7s- %-7s      %-7s    %-7s     %-7s       %-7s\n",
                     cell(first ? 0 : relief.min_drill, metric).c_str(),
                     last ? "Max" : cell(relief.max_drill, metric).c_str(),
                     cell(relief.track_width, metric).c_str(), cell(relief.clearance, metric).c_str(),
                     cell(relief.channel_width, metric).c_str(),
                     cell(relief.antipad_clearance, metric).c_str());
}

} // namespace

std::string sizes_report(std::string_view title, const SizesTable& sizes, const HeatReliefTable& reliefs,
                         bool metric)
{
    std::string text = std::string{title} + "\n\n";
    text += "Size  Tracks  Drills  Round  Square    Round-Finger   Square-Finger\n";
    for (int index = 0; index < size_index_count; ++index)
        text += sizes_line(index, sizes[index], metric);

    text += "\n\nDrill size range               Heat Reliefs                 Antipads\n"
            "  Min      Max       TrackWidth  Clearance  ChannelWidth    Clearance\n";
    // First and last are recognised by address, so the loop must go by reference. A table with one
    // entry is both, and prints as 0 to Max.
    for (const HeatRelief& relief : reliefs)
        text += relief_line(relief, &relief == &reliefs.front(), &relief == &reliefs.back(), metric);
    return text;
}

} // namespace tessel
