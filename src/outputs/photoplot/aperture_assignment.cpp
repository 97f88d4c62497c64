/*
 * Gives each size and use in a photoplot the D code of an aperture. photo_assign_dcodes gathers
 * the distinct pairs among the admitted items, takes the wanted size of each from the job's tables
 * and looks for an aperture by the rules in photo_find_aperture. Either every pair gets a code or
 * the result is a failure that reports all the missing ones, so no partial assignment is handed
 * out.
 */
#include "outputs/photoplot/aperture_assignment.h"

#include "database/plane_sizes.h"
#include "database/units.h"
#include "platform/text.h"

#include <set>

namespace tessel {
namespace {

using Cell = std::pair<int, ApertureUse>;

/// How much larger than wanted an aperture may be where the size is not critical.
constexpr int pad_tolerance = 10;
// For tracks on a solder mask plot: a 10 accepts 10 or 11.
constexpr int silk_tolerance = 1;

ApertureUse use_of(ItemKind kind)
{
    switch (kind) {
    case ItemKind::round_finger_horizontal:
    case ItemKind::round_finger_vertical:
        return ApertureUse::round_finger;
    case ItemKind::square_finger_horizontal:
    case ItemKind::square_finger_vertical:
        return ApertureUse::square_finger;
    case ItemKind::round_pad:
        return ApertureUse::round_pad;
    case ItemKind::square_pad:
        return ApertureUse::square_pad;
    case ItemKind::heat_relief:
        return ApertureUse::heat_relief;
    case ItemKind::antipad:
        return ApertureUse::antipad;
    // Any other kind is exposed with a track aperture, so a new kind of pad needs its own case.
    default:
        return ApertureUse::track;
    }
}

const Aperture* find_exact(const Apertures& apertures, int64_t size)
{
    const auto found = std::ranges::find(apertures, size, &Aperture::size);
    return found == apertures.end() ? nullptr : &*found;
}

/// The smallest that is large enough; of equals, the last.
const Aperture* find_within(const Apertures& apertures, int64_t size, int64_t tolerance)
{
    const Aperture* best = nullptr;
    for (const Aperture& aperture : apertures) {
        if (const int64_t excess = aperture.size - size; excess >= 0 && excess <= tolerance) {
            best = &aperture;
            // Narrowing the tolerance leaves only equal or closer fits: for 50 within 10, a 58
            // sets it to 8, then a 55 sets it to 5 and a second 55 still replaces the first.
            tolerance = excess;
        }
    }
    return best;
}

std::string missing_report(const JobParameters& parameters, const Photoplot& plot,
                           const std::set<Cell>& missing)
{
    const auto length = [&](int32_t thou) { return units_format(thou, plot.output_metric); };
    std::string report = plot.is_solder_mask() ? "Cannot photoplot the following sizes:-\n\n"
                                               : "The following sizes are not in the 'D code' table:-\n\n";
    report += "Size\tRound\tSquare\tTrack\tRwidth\tSwidth\tAntipad\tHeatrel\n\n";
    // Each size index gets a row, even when nothing in it is missing; cells with nothing to report
    // show dots.
    for (int index = 0; index < size_index_count; ++index) {
        report += strprintf("%d\t", index);
        for (const ApertureUse use : aperture_uses)
            report += missing.contains({index, use})
                          ? length(photo_wanted_size(parameters, index, use)) + "\t"
                          : "   ...\t";
        report += "\n";
    }
    // The search adds the swell to pads, but the table shows sizes without it, so the reader has
    // to be told.
    if (plot.is_solder_mask())
        report += strprintf("\nNB: Original size shown; aperture must include swell of %s\n",
                            length(plot.settings.pad_swell).c_str());
    return report;
}

} // namespace

int32_t photo_wanted_size(const JobParameters& parameters, int size_index, ApertureUse use)
{
    const Sizes& sizes = parameters.sizes[size_index];
    const PlaneSize plane = geo_plane_sizes(parameters.sizes, parameters.heat_reliefs)[size_index];
    switch (use) {
    case ApertureUse::round_pad:
        return sizes.round_pad;
    case ApertureUse::square_pad:
        return sizes.square_pad;
    case ApertureUse::round_finger:
        return sizes.round_finger_width;
    case ApertureUse::square_finger:
        return sizes.square_finger_width;
    case ApertureUse::antipad:
        return plane.antipad_diameter;
    case ApertureUse::heat_relief:
        return plane.relief_width;
    case ApertureUse::track:
        break;
    }
    return sizes.track;
}

int32_t ApertureAssignment::dcode_of(const Item& item) const
{
    // at() throws std::out_of_range for a pair that was not assigned.
    return dcodes_.at({item.size_index, use_of(item.kind)});
}

const Aperture* photo_find_aperture(const Photoplot& plot, ApertureUse use, int32_t size)
{
    const PhotoplotSettings& settings = plot.settings;
    const Apertures& apertures =
        needs_square_aperture(use) ? settings.square_apertures : settings.round_apertures;
    // Antipads are tested first, so they get the tolerance on any type of plot and never the
    // swell.
    if (use == ApertureUse::antipad)
        return find_within(apertures, size, pad_tolerance);
    if (!plot.is_solder_mask())
        return find_exact(apertures, size);
    if (use == ApertureUse::track)
        return find_within(apertures, size, silk_tolerance);
    // With a swell of 5, a pad of 60 takes the smallest aperture from 65 to 75. The sum is made in
    // 64 bits so that it can't overflow.
    return find_within(apertures, int64_t{size} + settings.pad_swell, pad_tolerance);
}

Result<ApertureAssignment> photo_assign_dcodes(const Design& design, const Photoplot& plot)
{
    // Many items can share a size and use; the set leaves one lookup for each pair.
    std::set<Cell> used;
    for (const Item* item : photo_admitted_items(design, plot))
        used.insert({item->size_index, use_of(item->kind)});

    ApertureAssignment assignment;
    std::set<Cell> missing;
    for (const auto& [index, use] : used) {
        if (const Aperture* aperture =
                photo_find_aperture(plot, use, photo_wanted_size(design.parameters, index, use)))
            assignment.assign(index, use, aperture->dcode);
        else
            missing.insert({index, use});
    }
    if (!missing.empty())
        return Failure{missing_report(design.parameters, plot, missing)};
    return assignment;
}

} // namespace tessel
