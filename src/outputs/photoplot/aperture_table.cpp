/*
 * Builds an aperture table from nothing by asking photo_find_aperture whether each need is already
 * met, and filling a free slot when it isn't. A size of 0 marks a free slot. The needs go through
 * twice, for artwork and then for a solder mask, and the slots are sorted and numbered only once
 * both passes are done.
 */
#include "outputs/photoplot/aperture_table.h"

#include "outputs/photoplot/aperture_assignment.h"
#include "platform/text.h"

namespace tessel {
namespace {

/// Large enough to be seen when films are registered by eye.
constexpr int32_t target_size = 60;

struct Need {
    int32_t size;
    ApertureUse use;
};

/// Largest first, so that an aperture added for one size can serve the next within its tolerance.
std::vector<Need> needs_of(const JobParameters& parameters)
{
    std::vector<Need> needs;
    for (int index = 0; index < size_index_count; ++index) {
        for (const ApertureUse use : aperture_uses) {
            const bool on_plane = use == ApertureUse::antipad || use == ApertureUse::heat_relief;
            const int32_t size = photo_wanted_size(parameters, index, use);
            // A size of 0 is left out, since 0 stands for a free slot; plane sizes matter only
            // where there is a hole.
            if (size > 0 && (!on_plane || parameters.sizes[index].drill > 0))
                needs.push_back({size, use});
        }
    }
    std::ranges::stable_sort(needs, std::greater{}, &Need::size);
    return needs;
}

Result<> provide(Photoplot& plot, Need need)
{
    if (photo_find_aperture(plot, need.use, need.size))
        return {};
    PhotoplotSettings& settings = plot.settings;
    Apertures& apertures =
        needs_square_aperture(need.use) ? settings.square_apertures : settings.round_apertures;
    const auto free = std::ranges::find(apertures, 0, &Aperture::size);
    if (free == apertures.end())
        return Failure{strprintf("No aperture is left for a size of %d thou", need.size)};
    // With a swell of 5, a mask pad of 60 stores 65, which then also serves a pad of 58, as 63 is
    // within tolerance of it.
    free->size = need.size + (plot.is_solder_mask() ? settings.pad_swell : 0);
    return {};
}

void sort_and_number(Apertures& apertures, int32_t first_dcode)
{
    // Slots are filled from the front, so the free ones form the tail: it stays unsorted but is
    // numbered too.
    std::ranges::sort(apertures.begin(), std::ranges::find(apertures, 0, &Aperture::size), {},
                      &Aperture::size);
    for (Aperture& aperture : apertures)
        aperture.dcode = first_dcode++;
}

} // namespace

Result<PhotoplotSettings> photo_settings_for_sizes(const JobParameters& parameters, int32_t pad_swell)
{
    Photoplot plot{.settings = {.pad_swell = pad_swell}};
    std::vector<Need> needs = needs_of(parameters);
    // Antipads go last because they accept up to 10 thou extra: one of 72 can share the 80 made
    // for a round pad.
    std::stable_partition(needs.begin(), needs.end(),
                          [](Need need) { return need.use != ApertureUse::antipad; });
    // Artwork comes first: it provides tracks at their exact size, so the mask pass finds them and
    // doesn't add a swelled one.
    for (const PhotoplotType type : {PhotoplotType::artwork_layers, PhotoplotType::solder_mask}) {
        plot.plot_type = type;
        for (const Need need : needs) {
            if (plot.is_solder_mask() && need.use == ApertureUse::heat_relief)
                continue;
            if (const auto provided = provide(plot, need); !provided)
                return provided.failure();
        }
    }

    PhotoplotSettings& settings = plot.settings;
    sort_and_number(settings.round_apertures, lowest_dcode);
    sort_and_number(settings.square_apertures, lowest_dcode + apertures_per_shape);
    // Of two equally near, the first wins, which is the smaller: 55 before 65.
    settings.target_dcode = std::ranges::min(settings.round_apertures, {}, [](Aperture aperture) {
                                return std::abs(aperture.size - target_size);
                            }).dcode;
    return settings;
}

} // namespace tessel
