/*
 * Finds touching and too-close copper in two steps: a cheap search by bounding boxes yields
 * candidate pairs, and exact measurement then sorts them into contacts and gaps. The pairs point
 * into the BoardCopper, which must stay alive and unchanged until they are measured. Both steps
 * return nullopt when stopped, which differs from an empty result, meaning that nothing was found.
 */
#include "layout/checks/contacts.h"

#include "geometry/box_index.h"
#include "geometry/clearance.h"
#include "platform/text.h"

namespace tessel {
namespace {

/// Pairs each feature of `layer` with those of `other_layer` near it; within one layer, only with later ones.
void pair_layers(const BoardCopper& copper, int layer, int other_layer, int clearance,
                 std::vector<ClearancePair>& pairs)
{
    const std::span features = copper.features(layer);
    const std::span others = copper.features(other_layer);
    std::vector<Box> boxes;
    // The boxes are added in feature order, so an index returned by the search is also the
    // position in others.
    for (const CopperFeature& other : others)
        boxes.push_back(other.box);
    const BoxIndex index{std::move(boxes)};
    for (int j = 0; j < std::ssize(features); ++j)
        for (const int k : index.overlapping(features[j].box.grown(clearance + 1)))
            if (layer != other_layer || k > j)
                pairs.push_back({&features[j], &others[k]});
}

std::optional<Point> track_end_on(const CopperMember& track, Point point)
{
    if (track.is_track() && (track.item->points.front() == point || track.item->points.back() == point))
        return point;
    return std::nullopt;
}

/// Where a track ends just on the centre of a pad or a text, or on an end of another track.
std::optional<Point> chk_exact_contact(const CopperMember& a, const CopperMember& b)
{
    // The items can be read without a null test because members that stand for planes have no
    // features and so never get into a pair.
    if (is_fill(a.item->kind) || is_fill(b.item->kind))
        return std::nullopt;
    if (!a.is_track())
        return track_end_on(b, a.at);
    if (!b.is_track())
        return track_end_on(a, b.at);
    // Two tracks are compared end to end, the start of a before its finish, so one point is
    // returned even if both ends meet.
    const auto at_start = track_end_on(b, a.item->points.front());
    return at_start ? at_start : track_end_on(b, a.item->points.back());
}

void measure_pair(const BoardCopper& copper, ClearancePair pair, int clearance, ContactsAndGaps& found)
{
    const int a = pair.a->member;
    const int b = pair.b->member;
    // An exact contact needs no measuring, and its record is marked true to tell it from a
    // measured one.
    if (const auto at = chk_exact_contact(copper.member(a), copper.member(b))) {
        found.contacts.push_back({a, b, *at, true});
        return;
    }
    for (const CopperPrimitive& shape_a : copper.primitives(*pair.a)) {
        for (const CopperPrimitive& shape_b : copper.primitives(*pair.b)) {
            // Only one contact is recorded for a pair, so the first touch ends the search. Gaps
            // noted before it stay in the list, which can therefore name two members that touch
            // elsewhere.
            const auto breach = geo_clearance(shape_a, shape_b, clearance);
            if (!breach)
                continue;
            (breach->touching ? found.contacts : found.gaps).push_back({a, b, breach->middle()});
            if (breach->touching)
                return;
        }
    }
}

} // namespace

std::optional<std::vector<ClearancePair>> chk_trace_pairs(const BoardCopper& copper,
                                                          const PlaneAssignment& planes, int clearance,
                                                          CheckProgress& progress)
{
    std::vector<ClearancePair> pairs;
    // Returns false only for a stop. A layer that is not checked or has no features returns true,
    // so the loops go on to the next one.
    const auto compare = [&](int layer, int other_layer, const std::string& status) {
        if (!chk_is_checked_layer(planes, other_layer))
            return true;
        progress.advance(other_layer, layer_count - 1);
        progress.status(status);
        if (progress.stop_requested())
            return false;
        if (!copper.features(other_layer).empty()) {
            progress.linger();
            pair_layers(copper, layer, other_layer, clearance, pairs);
        }
        return true;
    };

    progress.begin_stage("Phase 1a");
    for (int layer = 0; layer < layer_count; ++layer)
        if (!compare(layer, layer, strprintf("Phase 1a : layers %2d and %2d", layer, layer)))
            return std::nullopt;
    // Without copper on the drilled layer there is nothing to pair across layers, and the pairs
    // found so far are the result.
    if (copper.features(drilled_layer).empty())
        return pairs;

    progress.begin_stage("Phase 1b");
    // Starts at the top layer because the drilled layer was compared with itself in the first
    // stage. Two other layers are not compared with each other; they can be joined only through
    // drilled copper.
    for (int layer = top_layer; layer < layer_count; ++layer)
        if (!compare(drilled_layer, layer, strprintf("Phase 1b : layers 0 and %2d", layer)))
            return std::nullopt;
    progress.begin_stage("Phase 1 complete");
    return pairs;
}

std::optional<ContactsAndGaps> chk_find_contacts(const BoardCopper& copper,
                                                 std::span<const ClearancePair> pairs, int clearance,
                                                 CheckProgress& progress)
{
    progress.begin_stage("Phase 2");
    ContactsAndGaps found;
    for (int i = 0; i < std::ssize(pairs); ++i) {
        progress.advance(i, static_cast<int>(pairs.size()));
        if (progress.stop_requested())
            return std::nullopt;
        measure_pair(copper, pairs[i], clearance, found);
    }
    progress.begin_stage("Phase 2 complete");
    return found;
}

} // namespace tessel
