/*
 * Refuses a job before routing starts, with a message for the user. `check_routable` puts its
 * tests in a fixed order, and the first that fails supplies the message. The helpers above it
 * share one limit, `max_length`, for lengths and for coordinates.
 */
#include "routing/ripup/routable.h"

#include "platform/text.h"
#include "routing/ripup/step_driver.h"

namespace tessel::ripup {
namespace {

bool is_length(int32_t length)
{
    return length >= 0 && length <= max_length;
}

bool is_in_reach(Point point)
{
    return Box{}.grown(max_length).contains(point);
}

bool has_usable_pitches(const RouterParameters& router, RouterStep step)
{
    // `is_length` accepts zero, which is right for a clearance but not for a pitch.
    const auto is_pitch = [](int32_t pitch) { return pitch > 0 && is_length(pitch); };
    if (step == RouterStep::signal_memory)
        return is_pitch(router.signal_memory.pitch);
    // Passes ahead of the start pass are left out here, so a bad pitch in one of them does not
    // hold up the job.
    const SrPasses passes = passes_of_step(router, step);
    // The pass count can exceed the records that remain, and `first` must not be asked for more
    // than there are. With start pass 3 of 8 records, 6 remain: a count of 10 is cut to 6, a count
    // of 2 checks passes 3 and 4.
    const auto used = std::clamp<std::ptrdiff_t>(passes.count, 0, std::ssize(passes.records));
    return std::ranges::all_of(passes.records.first(used), is_pitch, &RouterPassSettings::pitch);
}

bool has_usable_sizes(const JobParameters& parameters)
{
    const RouterParameters& router = parameters.router;
    std::vector<int32_t> lengths{router.min_clearance, router.profile_clearance,
                                 router.power_pattern.bus_to_pin_spacing};
    for (const Sizes& sizes : parameters.sizes)
        for (const auto row : size_rows)
            lengths.push_back(sizes.*row);
    return std::ranges::all_of(lengths, is_length);
}

bool lies_in_reach(const ExchangeData& data, const SrProfile& profile)
{
    const auto track_fits = [](const TrackRecord& track) {
        return is_length(track.width) && std::ranges::all_of(track.points, is_in_reach);
    };
    const auto segment_fits = [](const SrProfileSegment& segment) {
        // The bulge is a single number that may be negative, so it is tested as a coordinate and
        // not with `is_length`.
        return is_in_reach(segment.from) && is_in_reach(segment.to) && is_in_reach({segment.bulge, 0});
    };
    return std::ranges::all_of(data.board.pins, is_in_reach, &BoardPin::at) &&
           std::ranges::all_of(data.routes.vias, is_in_reach, &ViaRecord::at) &&
           std::ranges::all_of(data.routes.tracks, track_fits) && std::ranges::all_of(profile, segment_fits);
}

} // namespace

Result<> check_routable(const Design& design, const ExchangeData& data, const SrProfile& profile)
{
    // `lies_in_reach` would let an empty profile through, as `all_of` is true for an empty range.
    if (profile.empty())
        return Failure{"The job has no board profile to route within."};
    if (std::ranges::count(data.board.nets, 0, &BoardNet::code) > 0)
        return Failure{"The wiring list has nets without a net code, whose tracks could not be saved.\n"
                       "Open and close the parts and wiring list editor to give them one."};

    const RouterParameters& router = design.parameters.router;
    // A disabled step may keep an unusable pitch, because it will not run.
    for (int index = 0; index < router_step_count; ++index)
        if (const auto step = static_cast<RouterStep>(index);
            router.step(step).enabled && !has_usable_pitches(router, step))
            return Failure{
                strprintf("Step %d (%s) needs a routing pitch above zero.", index + 1, step_name(step))};

    if (!has_usable_sizes(design.parameters))
        return Failure{"A size or a clearance is negative or too large to route with."};
    if (!lies_in_reach(data, profile))
        return Failure{"Part of the board lies too far from the origin to be routed."};
    return {};
}

} // namespace tessel::ripup
