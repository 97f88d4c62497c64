// Finds the aperture with which each size in a photoplot is exposed.
#pragma once

#include "outputs/photoplot/photoplot.h"
#include "platform/result.h"

#include <map>

namespace tessel {

/// What an aperture is needed for; the order is that of the columns in the report.
enum class ApertureUse { round_pad, square_pad, track, round_finger, square_finger, antipad, heat_relief };

inline constexpr std::array aperture_uses{
    ApertureUse::round_pad,     ApertureUse::square_pad, ApertureUse::track,      ApertureUse::round_finger,
    ApertureUse::square_finger, ApertureUse::antipad,    ApertureUse::heat_relief};

constexpr bool needs_square_aperture(ApertureUse use)
{
    return use == ApertureUse::square_pad || use == ApertureUse::square_finger;
}

/// The size that the job's tables give, without any swell.
int32_t photo_wanted_size(const JobParameters& parameters, int size_index, ApertureUse use);

class ApertureAssignment {
public:
    void assign(int size_index, ApertureUse use, int32_t dcode) { dcodes_[{size_index, use}] = dcode; }
    /// The item must be one of those that the assignment was made for.
    int32_t dcode_of(const Item& item) const;

private:
    std::map<std::pair<int, ApertureUse>, int32_t> dcodes_;
};

/// When some size has no aperture, the failure's reason is the whole report of those that are missing.
Result<ApertureAssignment> photo_assign_dcodes(const Design& design, const Photoplot& plot);

/// The aperture that a plot would take for one size, if there is one.
const Aperture* photo_find_aperture(const Photoplot& plot, ApertureUse use, int32_t size);

} // namespace tessel
