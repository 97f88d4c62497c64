/*
 * Checks that loose profile tracks are joined end to end into chains, and that a point snaps to
 * profile vertices. Most cases use the rectangle a, b, c, d. The snap test first calls
 * prof_split_usage, whose vertices prof_datum_snap then looks up.
 */
#include "layout/profile/profile_chains.h"
#include "layout/profile/profile_usages.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

constexpr Point a{1000, 1000};
constexpr Point b{3000, 1000};
constexpr Point c{3000, 2000};
constexpr Point d{1000, 2000};

TEST(ProfileChains, SidesInMixedDirectionsBecomeOneChainAndArcsKeepTheirShape)
{
    const ItemList drawn{make_track(0, {a, b}), make_track(0, {a, d}),
                         make_arc_track(0, {d, {2000, 2000}, c}, {100, 200, 0}), make_track(0, {b, c})};
    const ItemList expected{make_track(0, {a, b}), make_track(0, {b, c}),
                            make_arc_track(0, {c, {2000, 2000}, d}, {-200, -100, 0}), make_track(0, {d, a})};
    EXPECT_EQ(prof_chain_all(drawn), expected);
}

TEST(ProfileChains, UsagesChainApartAndNothingIsLost)
{
    const Item odd = make_track(7, {c, b});
    const Item rout = make_track(profile_rout_index, {d, b});
    const Item keepout = make_track(profile_keepout_index, {c, b});
    const Item hole = make_circle(0, {2900, 1000}, 100); // Its rim point is b.
    const Item side = make_track(0, {a, b});
    const Item branch = make_track(0, {b, c});
    const Item other_branch = make_track(0, {b, d});
    const Item closed = make_track(0, {c, {5000, 5000}, a, c});

    // Three tracks meet at b, so none of them is joined there. The result is grouped by usage,
    // with the unknown index 7 kept at the end.
    EXPECT_EQ(prof_chain_all({odd, rout, closed, keepout, side, hole, branch, other_branch}),
              (ItemList{closed, side, branch, other_branch, hole, keepout, rout, odd}));
}

TEST(ProfileUsages, TheGridOriginSnapsToTheDatumOrAVertex)
{
    prof_split_usage({make_track(profile_keepout_index, {{1030, 1000}, c})});
    EXPECT_EQ(prof_datum_snap({990, 990}), profile_datum);
    EXPECT_EQ(prof_datum_snap({1040, 1010}), (Point{1030, 1000}));
    // An offset of 40 and 50 still snaps to c; 50 and 50 is out of reach and comes back unchanged.
    EXPECT_EQ(prof_datum_snap({3040, 2050}), c);
    EXPECT_EQ(prof_datum_snap({3050, 2050}), (Point{3050, 2050}));
}

} // namespace
} // namespace tessel
