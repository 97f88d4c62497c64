/*
 * Gives a D-code and exposure a size index by searching a private copy of the sizes table, first
 * for a column that already holds the size, then for one whose rows of that kind are unused.
 * Answers are remembered in assigned_, so a later request for the same pair skips the search. The
 * changed table reaches the job only if the caller takes it through sizes().
 */
#include "outputs/gerber_import/aperture_mapping.h"

#include "database/stored_range.h"
#include "platform/text.h"

namespace tessel::gerber_import {
namespace {

constexpr PadStyle stand_in{ItemKind::round_pad, 4};

/// Where in a column an aperture's smaller and larger size belong.
struct Rows {
    int32_t Sizes::*width;
    int32_t Sizes::*length;
    uint8_t usage;
    ItemKind kind;
};

/// Round and square apertures draw at a track width; the ended ones keep their finger sizes for draws too.
Rows rows_for(const GerberAperture& aperture, Exposure exposure)
{
    if (exposure == Exposure::draw && !aperture.is_finger())
        return {&Sizes::track, &Sizes::track, used_as_track, ItemKind::track};
    switch (aperture.shape) {
    case GerberShape::round:
        return {&Sizes::round_pad, &Sizes::round_pad, used_as_round_pad, ItemKind::round_pad};
    case GerberShape::square:
        return {&Sizes::square_pad, &Sizes::square_pad, used_as_square_pad, ItemKind::square_pad};
    case GerberShape::round_ended:
        return {&Sizes::round_finger_width, &Sizes::round_finger_length, used_as_round_finger,
                ItemKind::round_finger_horizontal};
    default:
        return {&Sizes::square_finger_width, &Sizes::square_finger_length, used_as_square_finger,
                ItemKind::square_finger_horizontal};
    }
}

} // namespace

Result<PadStyle> ApertureMapping::gi_assign_size(int32_t dcode, Exposure exposure)
{
    if (const auto known = assigned_.find({dcode, exposure}); known != assigned_.end())
        return known->second;
    const auto style = assign(dcode, exposure);
    // A failure settles both exposures, so a D-code that fails for a draw gives its flashes size 4
    // without a second message.
    if (style)
        assigned_[{dcode, exposure}] = *style;
    else
        assigned_[{dcode, Exposure::draw}] = assigned_[{dcode, Exposure::flash}] = stand_in;
    return style;
}

Result<PadStyle> ApertureMapping::assign(int32_t dcode, Exposure exposure)
{
    if (dcode < lowest_dcode || dcode > highest_dcode)
        return Failure{strprintf("Aperture for D-Code %d not found", dcode)};
    const GerberAperture& aperture = apertures_[dcode - lowest_dcode];
    const int32_t width = std::min(aperture.x_size, aperture.y_size);
    if (width <= 0 || std::max(aperture.x_size, aperture.y_size) > max_stored_size)
        return Failure{strprintf("Aperture for D-Code %d not assigned correctly", dcode)};

    const Rows rows = rows_for(aperture, exposure);
    // For tracks, round pads and square pads both members in rows are the same one, so length must
    // equal width.
    const int32_t length = is_finger_pad(rows.kind) ? std::max(aperture.x_size, aperture.y_size) : width;
    const auto matches = [&](const Sizes& sizes) {
        return sizes.*rows.width == width && sizes.*rows.length == length;
    };
    // Usage is kept per kind: a column whose round pad size is taken can still receive a new track
    // size.
    const auto is_free = [&](uint8_t used) { return (used & rows.usage) == 0; };
    auto column = std::ranges::find_if(sizes_, matches) - sizes_.begin();
    if (column == size_index_count)
        column = std::ranges::find_if(usage_, is_free) - usage_.begin();
    if (column == size_index_count)
        return Failure{"Out of space in sizes table: Using size 4"};

    sizes_[column].*rows.width = width;
    sizes_[column].*rows.length = length;
    // Marking the column, even one that merely matched, keeps a later aperture from overwriting
    // the size that this one relies on.
    usage_[column] |= rows.usage;
    // A 20 by 60 finger and a 60 by 20 one share the column with width 20 and length 60; the first
    // gets the turned kind.
    const bool upright = aperture.x_size < aperture.y_size;
    return PadStyle{upright ? quarter_turned(rows.kind) : rows.kind, static_cast<int>(column)};
}

} // namespace tessel::gerber_import
