/*
 * Grows a minimum spanning tree by repeatedly hanging the nearest outside point onto it. Each
 * outside point keeps its best link so far, so a newly joined point only has to offer its own
 * links. Both entry points end in geo_complete_tree, and the work grows with the square of the
 * number of points.
 */
#include "geometry/spanning_tree.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <tuple>

namespace tessel {
namespace {

/// A point outside the tree, with the best link to it found so far.
struct Candidate {
    std::int64_t length = std::numeric_limits<std::int64_t>::max();
    // `to` stays the outside point for good; only `from` and the length change as better links are
    // offered.
    SpanPair link;

    bool operator<(const Candidate& other) const
    {
        return std::tie(length, link.from, link.to) < std::tie(other.length, other.link.from, other.link.to);
    }
};

std::int64_t link_length(const SpanPoint& a, const SpanPoint& b, Point offset)
{
    // 1, 0 or -1: the offset cancels out when both points move or neither does. With offset.x 10,
    // a moving point at x 5 lies 5 from a fixed one at 20.
    const std::int64_t displaced = int{a.moves} - int{b.moves};
    return std::abs(displaced * offset.x + a.at.x - b.at.x) +
           std::abs(displaced * offset.y + a.at.y - b.at.y);
}

} // namespace

std::vector<SpanPair> geo_spanning_tree(std::span<const SpanPoint> points, Point offset,
                                        const SpanProgress& progress)
{
    return geo_complete_tree(points, {}, offset, progress);
}

std::vector<SpanPair> geo_complete_tree(std::span<const SpanPoint> points, std::vector<bool> joined,
                                        Point offset, const SpanProgress& progress)
{
    if (points.empty())
        return {};
    const int count = static_cast<int>(points.size());
    // Missing flags become false, so the empty vector from geo_spanning_tree starts the tree at
    // point 0.
    joined.resize(points.size());
    if (std::find(joined.begin(), joined.end(), true) == joined.end())
        joined[0] = true;

    std::vector<Candidate> outside;
    for (int i = 0; i < count; ++i)
        if (!joined[i])
            outside.push_back({.link = {0, i}});
    const auto offer_links_from = [&](int from) {
        for (Candidate& best : outside) {
            const int to = best.link.to;
            best = std::min(best, Candidate{link_length(points[from], points[to], offset), {from, to}});
        }
    };
    for (int i = 0; i < count; ++i)
        if (joined[i])
            offer_links_from(i);

    std::vector<SpanPair> links;
    while (!outside.empty()) {
        if (progress)
            progress(static_cast<int>(100 * links.size() / points.size()));
        const auto shortest = std::min_element(outside.begin(), outside.end());
        // Copied out first, because the slot is then overwritten by the last candidate. The order
        // of `outside` is free, as the comparison alone settles ties.
        links.push_back(shortest->link);
        *shortest = outside.back();
        outside.pop_back();
        offer_links_from(links.back().to);
    }
    return links;
}

} // namespace tessel
