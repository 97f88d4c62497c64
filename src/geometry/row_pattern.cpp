/*
 * Links points that lie in rows, then leaves the rest to `geo_complete_tree`. Points are counted
 * in buckets across the row direction, and crowded buckets with their neighbours form bands. Each
 * band's points become a row, which is chained into clusters along its length; the rows are then
 * joined by their shortest bridges. Rows are views into one sorted vector, which must stay alive
 * and keep its size until the rows are joined.
 */
#include "geometry/row_pattern.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

namespace tessel {
namespace {

constexpr int bucket_height = 50;
constexpr int fewest_points_for_a_band = 4;
// The fullest bucket 10 can claim buckets 7 to 13, which is 350 to 699 across.
constexpr int band_reach = 3; // buckets on either side of the fullest
constexpr int cluster_length = 100;

struct RowPoint {
    // The position in the caller's list. Links use it, so sorting the points does no harm.
    int index = 0;
    std::int64_t along = 0;
    std::int64_t across = 0;

    // Never falls as `across` grows, so points sorted across come bucket by bucket.
    std::int64_t bucket() const { return across / bucket_height; }
};

struct Bucket {
    int count = 0;
    int band = 0; ///< 0 for none.
};

using Buckets = std::map<std::int64_t, Bucket>;
using Row = std::span<RowPoint>;
using Links = std::vector<SpanPair>;

std::vector<RowPoint> sorted_across(std::span<const SpanPoint> points, RowDirection direction)
{
    std::vector<RowPoint> order;
    for (const SpanPoint& point : points) {
        const int index = static_cast<int>(order.size());
        const auto [x, y] = point.at;
        order.push_back(direction == RowDirection::horizontal ? RowPoint{index, x, y}
                                                              : RowPoint{index, y, x});
    }
    std::ranges::stable_sort(order, {}, &RowPoint::across);
    return order;
}

/// The fullest buckets first, each claims its free neighbours for a band.
Buckets find_bands(const std::vector<RowPoint>& order)
{
    Buckets buckets;
    for (const RowPoint& point : order)
        ++buckets[point.bucket()].count;
    // A claimed bucket counts as 0, so it can't be chosen as fullest again. Each round claims at
    // least one bucket, which ends the loop.
    const auto free_count = [](const auto& entry) { return entry.second.band == 0 ? entry.second.count : 0; };
    for (int band = 1;; ++band) {
        const auto fullest = std::ranges::max_element(buckets, {}, free_count);
        if (fullest == buckets.end() || free_count(*fullest) < fewest_points_for_a_band)
            return buckets;
        const auto end = buckets.upper_bound(fullest->first + band_reach);
        // Neighbours join however few points they hold, but those claimed by a fuller bucket keep
        // their band.
        for (auto near = buckets.lower_bound(fullest->first - band_reach); near != end; ++near)
            if (near->second.band == 0)
                near->second.band = band;
    }
}

std::vector<Row> split_into_rows(std::vector<RowPoint>& order, const Buckets& buckets)
{
    // `at` finds every bucket, since `find_bands` made an entry for each point.
    const auto band_of = [&](const RowPoint& point) { return buckets.at(point.bucket()).band; };
    std::vector<Row> rows;
    for (auto start = order.begin(); start != order.end();) {
        const int band = band_of(*start);
        const auto end =
            std::find_if(start, order.end(), [&](const RowPoint& p) { return band_of(p) != band; });
        // Points in band 0 are too sparse for a row and stay unlinked until the final tree.
        if (band != 0)
            rows.emplace_back(start, end);
        start = end;
    }
    return rows;
}

/// Points close together along the row are chained across it; these clusters are linked near its centre line.
void chain_row(Row row, const Buckets& buckets, Links& links)
{
    std::ranges::stable_sort(row, {}, &RowPoint::along);
    const auto crowding = [&](const RowPoint& point) { return buckets.at(point.bucket()).count; };
    // The line runs through a point of the row's most crowded bucket, not through the average.
    const std::int64_t centre_line = std::ranges::max_element(row, {}, crowding)->across;
    const auto off_centre = [&](const RowPoint& point) { return std::abs(point.across - centre_line); };

    std::optional<int> previous_exit;
    for (auto start = row.begin(); start != row.end();) {
        // Measured from the cluster's first point, not from neighbour to neighbour: points at 0,
        // 60, 100 and 130 make one cluster of three and start another at 130.
        const std::int64_t farthest = start->along + cluster_length;
        const Row cluster{
            start, std::find_if(start, row.end(), [&](const RowPoint& p) { return p.along > farthest; })};
        // Reorders only this cluster, so the points after it are still sorted along the row for
        // the next search.
        std::ranges::stable_sort(cluster, {}, &RowPoint::across);
        for (std::size_t i = 1; i < cluster.size(); ++i)
            links.push_back({cluster[i - 1].index, cluster[i].index});
        if (previous_exit)
            links.push_back({*previous_exit, std::ranges::min_element(cluster, {}, off_centre)->index});
        // Searching backwards settles a tie for the other side. With the centre line at 100 and
        // points at 90 and 110, the row enters the cluster at 90 and leaves it at 110.
        previous_exit = std::ranges::min_element(cluster.rbegin(), cluster.rend(), {}, off_centre)->index;
        start += std::ssize(cluster);
    }
}

struct Bridge {
    // Larger than any real bridge, so the first one compared replaces it.
    std::int64_t distance = std::numeric_limits<std::int64_t>::max();
    SpanPair link;
};

/// From the first point of the row that starts later, straight over to the other.
Bridge bridge_side_by_side(Row joined, Row other)
{
    const bool other_starts_later = other.front().along > joined.front().along;
    const RowPoint& from = (other_starts_later ? other : joined).front();
    const Row opposite = other_starts_later ? joined : other;
    const auto to = std::ranges::min_element(
        opposite, {}, [&](const RowPoint& p) { return std::abs(p.along - from.along); });
    // Halved to match the scale of `geo_rp_run_distance`, since both kinds of bridge compete. The
    // shift along the row is not counted.
    return {std::abs(joined.front().across - other.front().across) / 2, {from.index, to->index}};
}

Bridge geo_rp_run_distance(Row joined, Row other)
{
    // Ranges that only meet at one value count as side by side.
    if (other.front().along <= joined.back().along && other.back().along >= joined.front().along)
        return bridge_side_by_side(joined, other);
    Bridge best;
    for (const RowPoint& from : {joined.front(), joined.back()}) {
        for (const RowPoint& to : {other.front(), other.back()}) {
            const std::int64_t distance =
                std::abs(from.along - to.along) / 2 + std::abs(from.across - to.across) / 2;
            if (distance < best.distance)
                best = {distance, {from.index, to.index}};
        }
    }
    return best;
}

void geo_rp_join_runs(const std::vector<Row>& rows, Links& links)
{
    std::vector<bool> joined(rows.size());
    // Grows one tree from row 0. Each pass marks the row reached last, then takes the shortest
    // bridge from a joined row to one that is not, so n rows get n - 1 links. With no rows or one,
    // nothing is added.
    for (std::size_t newest = 0, count = 1; count < rows.size(); ++count) {
        joined[newest] = true;
        Bridge best;
        for (std::size_t from = 0; from < rows.size(); ++from) {
            for (std::size_t to = 0; to < rows.size(); ++to) {
                if (!joined[from] || joined[to])
                    continue;
                if (const Bridge bridge = geo_rp_run_distance(rows[from], rows[to]);
                    bridge.distance < best.distance) {
                    best = bridge;
                    newest = to;
                }
            }
        }
        links.push_back(best.link);
    }
}

} // namespace

std::vector<SpanPair> geo_row_pattern(std::span<const SpanPoint> points, RowDirection direction,
                                      const SpanProgress& progress)
{
    std::vector<RowPoint> order = sorted_across(points, direction);
    const Buckets buckets = find_bands(order);
    const std::vector<Row> rows = split_into_rows(order, buckets);

    Links links;
    for (const Row row : rows)
        chain_row(row, buckets, links);
    // Comes after the chaining, which reorders the rows and so settles which points are their
    // front and back.
    geo_rp_join_runs(rows, links);

    // Every point of a row has a link by now, and together these links form a single tree. Without
    // any row, all flags stay false.
    std::vector<bool> linked(points.size());
    for (const SpanPair& link : links)
        linked[link.from] = linked[link.to] = true;
    const Links rest = geo_complete_tree(points, std::move(linked), {}, progress);
    links.insert(links.end(), rest.begin(), rest.end());
    return links;
}

} // namespace tessel
