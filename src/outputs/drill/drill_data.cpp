/*
 * Turns the pads of the drilled layer into a drill program, a tool list and the extent of the
 * holes. Each of the two texts numbers the tools by walking the same tool table from 1, which is
 * what makes the list match the program. Lines are built with plain newlines and converted once at
 * the end.
 */
#include "outputs/drill/drill_data.h"

#include "database/units.h"
#include "outputs/common/output_units.h"
#include "platform/text.h"

#include <set>

namespace tessel {
namespace {

struct Hole {
    Point at;
    int size_index;
};

// Every point of a pad item is a hole of its own, so an item with three points gives three holes
// of one size.
std::vector<Hole> holes_of(const Design& design)
{
    std::vector<Hole> holes;
    for (const Item& item : design.layers[drilled_layer]) {
        if (!is_pad(item.kind))
            continue;
        for (const Point at : item.points)
            holes.push_back({at, item.size_index});
    }
    return holes;
}

Result<> check_drills_defined(const std::vector<Hole>& holes, const SizesTable& sizes)
{
    // The set names each size once and in rising order: holes of sizes 12, 3 and 12 are reported
    // as 3 and 12.
    std::set<int> undefined;
    for (const Hole& hole : holes) {
        if (sizes[hole.size_index].drill == 0)
            undefined.insert(hole.size_index);
    }
    if (undefined.empty())
        return {};
    std::string message = "No drill size is defined for\nthe following pads sizes :-\n\n";
    for (const int size_index : undefined)
        message += strprintf("%2d\n", size_index);
    return Failure{message};
}

} // namespace

ToolTable drill_tool_table(const Design& design)
{
    return item_count_drills(design.layers[drilled_layer], design.parameters.sizes);
}

Box drill_extent(const Design& design)
{
    const std::vector<Hole> holes = holes_of(design);
    // Starts at the first hole, since an empty box would pull the origin into the extent. Only
    // hole positions count, not their diameters.
    Box extent = holes.empty() ? Box{} : Box{holes.front().at, holes.front().at};
    for (const Hole& hole : holes)
        extent = extent.including(hole.at);
    return extent;
}

Result<std::string> drill_emit(const Design& design)
{
    const JobParameters& parameters = design.parameters;
    const std::vector<Hole> holes = holes_of(design);
    // Checked before any output, because a zero drill means that the size has no tool.
    if (const auto defined = check_drills_defined(holes, parameters.sizes); !defined)
        return defined.failure();

    // Excellon changes the tool on a line of its own, Sieb & Meyer behind the tool's first hole.
    const bool excellon = parameters.drill_format == DrillFormat::excellon;
    std::string text = excellon ? "%\n" : "%%\n";
    for (int number = 1; const DrillCount& tool : drill_tool_table(design)) {
        std::string pending_tool;
        if (excellon)
            text += strprintf("T%02d\n", number);
        else
            pending_tool = strprintf("T%d", number);
        // Holes are matched by diameter and not by size index, so two sizes with the same drill
        // share one tool. Within a tool they keep the order of the layer's items.
        for (const Hole& hole : holes) {
            if (parameters.sizes[hole.size_index].drill == tool.diameter)
                text += drill_coordinates(hole.at, parameters.drill_metric) +
                        std::exchange(pending_tool, {}) + "\n";
        }
        ++number;
    }
    if (excellon)
        text += "M30\n";
    return with_crlf(text);
}

std::string drill_write_tool_info(const Design& design, std::string_view job_name)
{
    const bool metric = design.parameters.drill_metric;
    std::string text = strprintf("# Drill information for job %s\n", std::string(job_name).c_str());
    text += strprintf("# Units :- %s\n\n", units_name(metric));
    text += "# Tool    Drill Size   Number of Holes\n";
    for (int number = 1; const DrillCount& tool : drill_tool_table(design))
        text += strprintf("  T%-2d     %-17s%d\n", number++, units_format(tool.diameter, metric).c_str(),
                          tool.count);
    return with_crlf(text);
}

std::string drill_coordinates(Point at, bool metric)
{
    // Metric converts thou to hundredths of a millimetre: 1000 becomes 2540 and is written X02540.
    // In inches the appended zero turns thou into ten-thousandths, so 1000 is written X010000.
    if (metric)
        return strprintf("X%05ldY%05ld", hundredths_of_millimetre(at.x), hundredths_of_millimetre(at.y));
    return strprintf("X%05d0Y%05d0", at.x, at.y);
}

} // namespace tessel
