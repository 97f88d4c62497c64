/*
 * Decides which drilled pads join which power planes by looking for antipads near each pad. The
 * precheck reports drill sizes for which that test would mean nothing. The contact pass turns the
 * size tables into one reach per size index, then gathers the antipads of each plane layer into a
 * spatial index and queries it for each drilled pad. A pad with no antipad within reach is
 * appended to the caller's contacts, which the tracer groups afterwards.
 */
#include "layout/checks/plane_contacts.h"

#include "database/item_survey.h"
#include "database/plane_sizes.h"
#include "database/units.h"
#include "geometry/box_index.h"
#include "geometry/vector.h"
#include "platform/text.h"

#include <algorithm>

namespace tessel {
namespace {

/// Offsets under this on both axes are rounded to whole thou; larger ones are truncated.
constexpr int rounded_offsets = 64;

bool is_plane_layer(const JobParameters& parameters, int layer)
{
    return layer >= first_inner_layer && is_power_plane(parameters.planes[layer]);
}

bool has_plane_layer(const JobParameters& parameters)
{
    return std::any_of(parameters.planes.begin() + first_inner_layer, parameters.planes.end(),
                       is_power_plane);
}

/// By size index: how far an antipad may lie off a pad's centre and still clear its hole.
std::array<int, size_index_count> plane_clearances(const PlaneSizes& plane_sizes, const SizesTable& sizes)
{
    std::array<int, size_index_count> clearances{};
    // An antipad of 60 over a drill of 30 gives 15: moved that far, its edge just meets the edge
    // of the hole. An odd difference loses its half, so 61 also gives 15.
    for (int index = 0; index < size_index_count; ++index)
        clearances[index] = (plane_sizes[index].antipad_diameter - sizes[index].drill) / 2;
    return clearances;
}

std::array<int, size_index_count> plane_clearances(const JobParameters& parameters)
{
    return plane_clearances(geo_plane_sizes(parameters.sizes, parameters.heat_reliefs), parameters.sizes);
}

class Antipads {
public:
    explicit Antipads(const ItemList& plane) : spots_(antipad_spots(plane)), index_(spots_) {}

    bool any_within(int reach, Point pad) const
    {
        // The box query is only a coarse filter, as the corners of the square lie farther away
        // than the reach. With a reach of 10, an offset of (7, 8) is 10.63 long, rounds to 11 and
        // fails. An offset of (70, 70) is 98.99 long and truncates to 98, so a reach of 98 still
        // takes it.
        return std::ranges::any_of(index_.overlapping(Box{pad, pad}.grown(reach)), [&](int spot) {
            const RealVector offset = RealVector::between(pad, spots_[spot].low);
            const bool small = std::max(std::abs(offset.x), std::abs(offset.y)) < rounded_offsets;
            return (small ? std::round(offset.length()) : std::trunc(offset.length())) <= reach;
        });
    }

private:
    static std::vector<Box> antipad_spots(const ItemList& plane)
    {
        std::vector<Box> spots;
        for (const Item& item : plane)
            if (item.kind == ItemKind::antipad)
                for (const Point point : item.points)
                    spots.push_back({point, point});
        return spots;
    }

    // Must stay declared before the index, which is built from it in the constructor.
    std::vector<Box> spots_;
    BoxIndex index_;
};

} // namespace

std::string chk_plane_precheck(const ItemList& drilled_pads, const JobParameters& parameters, bool metric)
{
    if (!has_plane_layer(parameters))
        return {};
    SizeUsage usage{};
    item_size_usage_layer(usage, drilled_layer, drilled_pads);
    const PlaneSizes plane_sizes = geo_plane_sizes(parameters.sizes, parameters.heat_reliefs);

    std::string errors;
    std::vector<int> unclear_drills;
    for (int index = 0; index < size_index_count; ++index) {
        const int drill = parameters.sizes[index].drill;
        if ((usage[index] & used_as_drill) == 0)
            continue;
        // A missing drill is reported by size code and goes no further. Missing clearance is
        // reported by diameter, so several codes with the same drill give one line.
        if (drill == 0)
            errors += strprintf("No drill diameter for size code %d\n", index);
        else if (plane_sizes[index].antipad_diameter == drill &&
                 std::ranges::count(unclear_drills, drill) == 0)
            unclear_drills.push_back(drill);
    }
    for (const int drill : unclear_drills)
        errors += strprintf("No antipad clearance for drill of %s %s diameter.\n",
                            units_format(drill, metric).c_str(), metric ? "mm" : "in");
    if (errors.empty())
        return {};
    return "Power planes cannot be checked correctly because of the following errors :-\n\n" + errors;
}

void chk_plane_contacts(const BoardCopper& copper, const ArtworkLayers& layers,
                        const JobParameters& parameters, std::vector<ContactRecord>& contacts,
                        CheckProgress& progress)
{
    progress.status("Phase 3 : setting up");
    const auto clearances = plane_clearances(parameters);
    // Reports keep the order of the contacts, so changing the order of these loops can renumber
    // groups and their members.
    for (int layer = 0; layer < layer_count; ++layer) {
        if (!is_plane_layer(parameters, layer))
            continue;
        progress.status(strprintf("Phase 3 : %s plane", plane_name(parameters, layer).c_str()));
        const Antipads antipads{layers[layer]};
        for (const CopperFeature& feature : copper.features(drilled_layer)) {
            const CopperMember& pad = copper.member(feature.member);
            // The contact is marked exact, so the short locator does not count it among the
            // accidental ones that it suspects first.
            if (pad.is_pad() && !antipads.any_within(clearances[pad.item->size_index], pad.at))
                contacts.push_back({feature.member, BoardCopper::plane_member(layer), pad.at, true});
        }
    }
    progress.begin_stage("Phase 3 complete");
}

} // namespace tessel
