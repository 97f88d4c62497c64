// The steps that the manual routing commands are made of: cutting, laying, extending and joining tracks.
#pragma once

#include "layout/artwork/art_board.h"

namespace tessel {

/// One segment of a track or an arc track.
struct TrackSection {
    Point from{};
    Point to{};
    int32_t bulge = 0;

    TrackSection reversed() const { return {to, from, -bulge}; }
    bool operator==(const TrackSection&) const = default;
};

/// The section that starts at the hit's point.
TrackSection art_section_at(const PickHit& hit);

/// The first segment of the layer that has this shape, in either direction.
std::optional<PickHit> art_find_section(int layer, const TrackSection& section);

/// Takes a segment out of its track, which goes, gets shorter or falls into two.
void art_cut_section(ArtBoard& board, const PickHit& section);

/// New copper takes its flags and net code from `like`; a track also its size.
void art_add_track(ArtBoard& board, int layer, const TrackSection& section, const ItemHeader& like);
void art_add_via(ArtBoard& board, Point at, const ItemHeader& like);

enum class TrackEnd { first, last };

/// For a hit on one of the two ends. The only point of a track is its first.
constexpr TrackEnd art_end_of(const PickHit& hit)
{
    return hit.point == 0 ? TrackEnd::first : TrackEnd::last;
}

/// Adds a segment from one end of the track to `to`; the bulge is meant in that direction.
void art_extend_track_end(Item& track, TrackEnd end, Point to, int32_t bulge = 0);

/// Replaces two tracks of one layer by one that runs from the first to the second across a new segment. It
/// has the first one's size, and the flags and net code of `like`.
void art_join_tracks(ArtBoard& board, const PickHit& first_end, const PickHit& second_end, int32_t bulge,
                     const ItemHeader& like);

} // namespace tessel
