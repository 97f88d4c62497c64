// The engine's data base: clearance questions, loaded copper, undo and the spanning tree.
#include "geometry/clearance.h"
#include "routing/ripup/engine/engine_fixture.h"
#include "routing/ripup/engine/store/connections.h"
#include "routing/ripup/engine/store/connectivity.h"
#include "routing/ripup/engine/store/profile.h"
#include "routing/ripup/engine/store/quadtree_order.h"
#include "routing/ripup/engine/store/window_cache.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <ranges>
#include <set>
#include <thread>
#include <tuple>

namespace tessel::ripup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The nodes of the entries that a cache offers for the area, on every layer, in the order offered.
std::vector<int> nodes_offered(const WindowCache& cache, const Box& area)
{
    std::vector<int> nodes;
    cache.find(area, WindowCache::every_layer_bits, [&](const WindowCache::Entry& entry) {
        nodes.push_back(entry.node);
        return false;
    });
    return nodes;
}

TEST(RipupMapper, NeverMissesWhatExactGeometryFindsWithOrWithoutItsCache)
{
    constexpr int clearance = 10;
    Draws any{1};
    const auto any_segment = [&] {
        const Point from{any(-1000, 1000), any(-1000, 1000)};
        const int32_t length = any(1, 80);
        const Point along = any(0, 3) == 0 ? Point{any(-80, 80), any(-80, 80)}
                                           : Point{any(-1, 1) * length, any(-1, 1) * length};
        return CopperPrimitive{
            .shape = CopperShape::segment, .a = from, .b = from + along, .width = 2 * any(2, 15)};
    };

    Mapper mapper;
    mapper.mapper_set_clearance(clearance);
    std::vector<CopperPrimitive> laid(150);
    for (CopperPrimitive& copper : laid) {
        copper = any_segment();
        if (copper.a == copper.b)
            mapper.mapper_add_round(every_layer, {}, copper.a, copper.width / 2);
        else
            mapper.mapper_add_line(0, {}, copper.a, copper.b, copper.width);
    }
    Mapper cached = mapper;
    cached.mapper_cache_window(Box{}.grown(800));

    int clear = 0;
    for (int query = 0; query < 2000; ++query) {
        const CopperPrimitive probe = any_segment();
        const bool hit = mapper.mapper_find_line(0, probe.a, probe.b, probe.width, {});
        ASSERT_EQ(cached.mapper_find_line(0, probe.a, probe.b, probe.width, {}), hit);
        ASSERT_TRUE(hit || std::ranges::none_of(laid, [&](const CopperPrimitive& copper) {
                        return geo_clearance(probe, copper, clearance - 2).has_value();
                    }));
        clear += !hit;
    }
    EXPECT_GT(clear, 1000);
}

TEST(RipupWindowCache, OffersWhatOverlapsAndATallNarrowEntryOnlyOnce)
{
    Draws any{7};
    // Squares are 64 wide here; the tall entries lie within one column and cross several rows.
    const Box window = Box{}.grown(1000);
    std::vector<WindowCache::Entry> entries;
    for (int node = 0; node < 300; ++node) {
        const Point low{any(-1100, 1000), any(-1100, 1000)};
        const bool tall = node % 2 == 0;
        const Point size = tall ? Point{any(0, 20), any(64, 400)} : Point{any(0, 300), any(0, 300)};
        entries.push_back({.box = Box{low, low + size}, .node = node});
    }
    WindowCache cache;
    cache.build(window, entries);

    for (int query = 0; query < 500; ++query) {
        const Point low{any(-1000, 900), any(-1000, 700)};
        const Box area{low, low + Point{any(0, 100), any(0, 300)}};
        std::vector<int> offers(entries.size());
        const std::optional<bool> found =
            cache.find(area, WindowCache::every_layer_bits, [&](const WindowCache::Entry& entry) {
                ++offers[entry.node];
                return false;
            });
        ASSERT_EQ(found, std::optional{false});
        for (const WindowCache::Entry& entry : entries) {
            const auto column = [&](int32_t x) { return (std::max(x, window.low.x) - window.low.x) >> 6; };
            if (!entry.box.overlaps(area))
                ASSERT_EQ(offers[entry.node], 0);
            else if (column(entry.box.low.x) == column(entry.box.high.x))
                ASSERT_EQ(offers[entry.node], 1);
            else
                ASSERT_GE(offers[entry.node], 1);
        }
    }
}

TEST(RipupWindowCache, GivesEachLayerABitUpToTheSeventhAndTheRestTheTopOne)
{
    const struct {
        int layer;
        bool own_bit;
        uint8_t bits;
    } cases[] = {{-2, false, 0x80}, {every_layer, true, 0xff}, {0, true, 1},     {1, true, 2},
                 {6, true, 64},     {7, false, 0x80},          {12, false, 0x80}};
    for (const auto& [layer, own_bit, bits] : cases) {
        EXPECT_EQ(WindowCache::has_own_bit(layer), own_bit) << layer;
        EXPECT_EQ(WindowCache::layer_bits(layer), bits) << layer;
    }
}

TEST(RipupWindowCache, AnswersOnlyForAreasWithinItsWindow)
{
    const Box window{{-1000, -500}, {1000, 700}};
    const std::vector<WindowCache::Entry> entries{{.box = window, .node = 0}};
    WindowCache cache;
    const auto answer = [&](const Box& area) {
        return cache.find(area, WindowCache::every_layer_bits,
                          [](const WindowCache::Entry&) { return true; });
    };
    EXPECT_EQ(answer(Box{}), std::nullopt);
    cache.build(window, entries);
    const struct {
        Box area;
        bool covered;
    } cases[] = {
        {window, true},
        {Box{}.grown(10), true},
        {{{-1000, -500}, {-1000, -500}}, true},
        {{{1000, 700}, {1000, 700}}, true},
        {window.grown(1), false},
        {{{-1001, 0}, {0, 0}}, false},
        {{{0, -501}, {0, 0}}, false},
        {{{0, 0}, {1001, 0}}, false},
        {{{0, 0}, {0, 701}}, false},
        {{{2000, 2000}, {2100, 2100}}, false},
        {{{-3000, -3000}, {-2000, -2000}}, false},
    };
    for (const auto& [area, covered] : cases)
        EXPECT_EQ(answer(area), covered ? std::optional{true} : std::nullopt)
            << area.low.x << ' ' << area.low.y << ' ' << area.high.x << ' ' << area.high.y;
    cache.drop();
    EXPECT_EQ(answer(window), std::nullopt);
}

TEST(RipupWindowCache, OffersSquareBySquareRowByRowWhatIsOnTheQueriedLayers)
{
    Draws any{11};
    // Squares are 64 wide here. Layer 9 has no bit of its own and shares one with every layer beyond 6.
    const Box window = Box{}.grown(1000);
    const int layers[] = {every_layer, 0, 1, 5, 9};
    std::vector<WindowCache::Entry> entries;
    std::vector<int> layer_of;
    for (int node = 0; node < 400; ++node) {
        const Point low{any(-1100, 1000), any(-1100, 1000)};
        layer_of.push_back(layers[any(0, 4)]);
        entries.push_back({.box = Box{low, low + Point{any(0, 200), any(0, 200)}},
                           .node = node,
                           .layers = WindowCache::layer_bits(layer_of.back())});
    }
    WindowCache cache;
    cache.build(window, entries);

    for (int query = 0; query < 500; ++query) {
        const Point low{any(-1000, 850), any(-1000, 850)};
        const Box area{low, low + Point{any(0, 150), any(0, 150)}};
        const int layer = layers[any(0, 3)];
        std::vector<int> offered;
        cache.find(area, WindowCache::layer_bits(layer), [&](const WindowCache::Entry& entry) {
            offered.push_back(entry.node);
            return false;
        });

        // A square lists its entries in turn.
        const auto square_of = [&](Point p) {
            return Point{(p.x - window.low.x) / 64, (p.y - window.low.y) / 64};
        };
        std::vector<int> expected;
        for (int row = square_of(area.low).y; row <= square_of(area.high).y; ++row)
            for (int column = square_of(area.low).x; column <= square_of(area.high).x; ++column) {
                const Box square = Box{window.low, window.low + Point{63, 63}}.moved({column * 64, row * 64});
                for (const WindowCache::Entry& entry : entries) {
                    const int on = layer_of[entry.node];
                    const bool on_layer = on == layer || on == every_layer || layer == every_layer;
                    const bool begins_in_row =
                        row == square_of(area.low).y || entry.box.low.y >= square.low.y;
                    if (entry.box.overlaps(area) && entry.box.overlaps(square) && on_layer && begins_in_row)
                        expected.push_back(entry.node);
                }
            }
        ASSERT_EQ(offered, expected) << query;
    }
}

TEST(RipupWindowCache, ABuildAfterALargerOneOffersWhatAFreshCacheOffers)
{
    Draws any{13};
    const auto entries_within = [&](const Box& window, int count) {
        std::vector<WindowCache::Entry> entries;
        for (int node = 0; node < count; ++node) {
            const Point low{any(window.low.x, window.high.x), any(window.low.y, window.high.y)};
            entries.push_back({.box = Box{low, low + Point{any(0, 300), any(0, 300)}}, .node = node});
        }
        return entries;
    };
    // The larger build leaves more entries and squares behind than the second one has.
    const Box window = Box{}.grown(400);
    const std::vector<WindowCache::Entry> entries = entries_within(window, 60);
    WindowCache reused;
    reused.build(Box{}.grown(3000), entries_within(Box{}.grown(3000), 900));
    reused.build(window, entries);
    WindowCache fresh;
    fresh.build(window, entries);
    for (int query = 0; query < 300; ++query) {
        const Point low{any(-400, 300), any(-400, 300)};
        const Box area{low, low + Point{any(0, 100), any(0, 100)}};
        ASSERT_EQ(nodes_offered(reused, area), nodes_offered(fresh, area)) << query;
    }
}

TEST(RipupMapper, AWindowComeBackToIsCachedAsAFreshBuildWouldCacheIt)
{
    Draws any{17};
    // The same objects in both mappers; the second builds each window's cache afresh.
    Mapper mapper;
    Mapper fresh;
    const auto add_line = [&] {
        const Point from{any(-1000, 1000), any(-1000, 1000)};
        const Point to = from + Point{any(-80, 80), any(-80, 80)};
        const int32_t width = 2 * any(2, 15);
        for (Mapper* each : {&mapper, &fresh})
            each->mapper_add_line(any(0, 1) == 0 ? 0 : every_layer, {}, from, to, width);
    };
    for (Mapper* each : {&mapper, &fresh})
        each->mapper_set_clearance(10);
    for (int line = 0; line < 300; ++line)
        add_line();
    // More windows than are kept, visited in turn, with objects added now and then.
    const Box windows[] = {Box{}.grown(500),
                           Box{{-900, -900}, {0, 0}},
                           Box{{0, 0}, {900, 700}},
                           Box{{-300, 200}, {600, 900}},
                           Box{{-1000, -200}, {-100, 600}},
                           Box{}.grown(900)};
    for (int visit = 0; visit < 60; ++visit) {
        if (visit % 13 == 12)
            add_line();
        const Box& window = windows[any(0, 5)];
        const std::span<const WindowCache::Entry> objects = mapper.mapper_cache_window(window);
        fresh.mapper_set_hidden({}, false);
        const std::span<const WindowCache::Entry> built = fresh.mapper_cache_window(window);
        ASSERT_TRUE(
            std::ranges::equal(objects, built, {}, &WindowCache::Entry::node, &WindowCache::Entry::node))
            << visit;
        // The queries meet the objects in the same order.
        for (int query = 0; query < 20; ++query) {
            const Point from{any(window.low.x + 50, window.high.x - 50),
                             any(window.low.y + 50, window.high.y - 50)};
            const Shape line = Shape::of_line(from, from + Point{any(-40, 40), any(-40, 40)}, 10);
            const auto met = [&](const Mapper& asked) {
                std::vector<std::pair<Point, Point>> ends;
                asked.find(
                    0, line, [](const MapperObject&) { return true; },
                    [&](const MapperObject& object) {
                        ends.emplace_back(object.shape.from, object.shape.to);
                        return false;
                    });
                return ends;
            };
            ASSERT_EQ(met(mapper), met(fresh)) << visit << ' ' << query;
        }
    }
}

TEST(RipupMapper, ItsCacheOffersEveryKindOfObjectAsItIsStored)
{
    constexpr int clearance = 8;
    Draws any{5};
    const auto any_point = [&] { return Point{any(-600, 600), any(-600, 600)}; };
    const auto any_slant = [&](Point from) {
        const int32_t length = any(1, 60);
        return any(0, 1) == 0 ? from + Point{length, any(0, 1) == 0 ? length : -length}
                              : from + Point{any(-60, 60), any(-60, 60)};
    };

    // Every shape, owner and layer that the filters tell apart; each owner index names its object.
    Mapper mapper;
    mapper.mapper_set_clearance(clearance);
    const int layers[] = {every_layer, 0, 1, 7, 12};
    for (int added = 0; added < 400; ++added) {
        const int layer = layers[any(0, 4)];
        const Owner owner = added % 3 == 0   ? Owner::of_pin(added)
                            : added % 3 == 1 ? Owner::of_route(added, any(0, 3))
                                             : Owner{Owner::Kind::obstacle, added, no_net};
        const Point at = any_point();
        // Besides the usual things, slants of exactly 45 degrees and odd widths.
        if (added % 4 == 3)
            mapper.mapper_add_line(layer, owner, at, any_slant(at), 2 * any(1, 8) - 1);
        else
            add_any_thing(mapper, any, static_cast<ThingKind>(added % 4), layer, owner, at, 40);
    }
    // A ripped route comes back in another slot, and its objects with it.
    for (int node = 1; node < mapper.object_count(); node += 9) {
        mapper.mapper_set_hidden({node, 1}, true, 1000 + node);
        mapper.mapper_set_hidden({node, 1}, false, 1000 + node);
    }
    Mapper cached = mapper;
    cached.mapper_cache_window(Box{}.grown(800));

    // What a test is given of an object, and what it lets through.
    using Seen = std::tuple<int, Shape::Kind, Point, Point, Point, Point, int32_t, int, Owner::Kind, int>;
    const auto seen_by = [](const Mapper& by, int layer, const Shape& shape) {
        std::set<Seen> matters;
        std::set<Seen> stops;
        const auto seen = [](const MapperObject& object) {
            const Shape& s = object.shape;
            return Seen{object.owner.index,
                        s.kind,
                        s.box.low,
                        s.box.high,
                        s.from,
                        s.to,
                        s.width,
                        object.layer,
                        object.owner.kind,
                        object.owner.net};
        };
        by.find(
            layer, shape,
            [&](const MapperObject& object) {
                matters.insert(seen(object));
                return true;
            },
            [&](const MapperObject& object) {
                stops.insert(seen(object));
                return false;
            });
        return std::pair{matters, stops};
    };
    std::set<Seen> all_stops;
    for (int query = 0; query < 1500; ++query) {
        const Point from = any_point();
        const Shape shape = query % 3 == 0 ? Shape::of_round(from, any(1, 25))
                            : query % 3 == 1
                                ? Shape::of_line(from, from + Point{any(-50, 50), 0}, 2 * any(1, 8))
                                : Shape::of_line(from, any_slant(from), 2 * any(1, 8));
        const int layer = layers[any(0, 2)];
        const auto expected = seen_by(mapper, layer, shape);
        ASSERT_EQ(seen_by(cached, layer, shape), expected) << query;
        all_stops.insert(expected.second.begin(), expected.second.end());
    }
    // The queries have met objects of each shape and of each kind of owner.
    for (const Shape::Kind kind : {Shape::Kind::box, Shape::Kind::round, Shape::Kind::line})
        EXPECT_TRUE(
            std::ranges::any_of(all_stops, [&](const Seen& seen) { return std::get<1>(seen) == kind; }));
    for (const Owner::Kind kind : {Owner::Kind::pin, Owner::Kind::route, Owner::Kind::obstacle})
        EXPECT_TRUE(
            std::ranges::any_of(all_stops, [&](const Seen& seen) { return std::get<8>(seen) == kind; }));
}

TEST(RipupWindowCache, OffersTheEntriesOfEachSquareInTurnAndInTheOrderOfTheirPlacesOnceEach)
{
    // Squares are 64 wide: entries 0, 2 and 3 meet the first square, 1 and 2 the second.
    const std::vector<WindowCache::Entry> entries{{.box = {{0, 0}, {10, 10}}, .node = 0},
                                                  {.box = {{70, 0}, {80, 10}}, .node = 1},
                                                  {.box = {{20, 0}, {90, 10}}, .node = 2},
                                                  {.box = {{30, 5}, {40, 10}}, .node = 3}};
    WindowCache cache;
    cache.build({{0, 0}, {500, 500}}, entries);
    const auto offered = [&](const Box& area) { return nodes_offered(cache, area); };
    EXPECT_THAT(offered({{0, 0}, {100, 20}}), ElementsAre(0, 2, 3, 1, 2));
    EXPECT_THAT(offered({{0, 0}, {50, 20}}), ElementsAre(0, 2, 3));
    EXPECT_THAT(offered({{75, 2}, {78, 4}}), ElementsAre(1, 2));

    const auto in_order = [&](int last) {
        std::vector<int> met;
        cache.find_in_order(WindowCache::sides_of({{0, 0}, {100, 20}}), WindowCache::every_layer_bits,
                            [&](const WindowCache::Entry& entry) {
                                met.push_back(entry.node);
                                return entry.node == last;
                            });
        return met;
    };
    EXPECT_THAT(in_order(-1), ElementsAre(0, 1, 2, 3));

    // The places change only the ordered queries, and hold until the next build.
    std::vector<uint32_t> places{2, 0, 3, 1};
    cache.take_places(places);
    EXPECT_THAT(offered({{0, 0}, {100, 20}}), ElementsAre(0, 2, 3, 1, 2));
    EXPECT_THAT(in_order(0), ElementsAre(1, 3, 0));
    cache.build({{0, 0}, {500, 500}}, entries);
    EXPECT_THAT(in_order(-1), ElementsAre(0, 1, 2, 3));
}

TEST(RipupShape, RoundsToTheNearestWholeNumberAsTheLibraryDoes)
{
    // Halves both ways, the nearest doubles below a half, and the largest coordinates that a turn makes.
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             -1.5,
                             2.5,
                             -2.5,
                             0.49999999999999994,
                             -0.49999999999999994,
                             2.4999999999999996,
                             -2.4999999999999996,
                             7.0,
                             -7.0,
                             1e9 + 0.5,
                             -1e9 - 0.5,
                             2147483647.4,
                             -2147483648.4};
    for (const double value : values)
        EXPECT_EQ(nearest_whole(value), static_cast<int32_t>(std::lround(value))) << value;
    std::mt19937 random{3};
    std::uniform_real_distribution<double> any(-5e6, 5e6);
    for (int i = 0; i < 10000; ++i) {
        const double value = any(random);
        ASSERT_EQ(nearest_whole(value), static_cast<int32_t>(std::lround(value))) << value;
    }
}

/// The routes that a query on layer 0 meets, in the order met, each once.
std::vector<int> routes_met(const Mapper& mapper, const Shape& shape)
{
    std::vector<int> met;
    mapper.find(
        0, shape, [](const MapperObject& object) { return object.owner.kind == Owner::Kind::route; },
        [&](const MapperObject& object) {
            met.push_back(object.owner.index);
            return false;
        });
    return met;
}

TEST(RipupMapper, WalksANodeThenItsLowHighAndMiddleSubtrees)
{
    // Route 1 parts by its bottom, y = 100: route 2 lies below it, 5 and 6 above and across it. Route 2
    // parts by its right side, x = 10, with route 3 beyond it, which is its low side, and 4 short of it.
    Mapper mapper;
    const std::pair<int, Box> added[] = {
        {1, {{0, 100}, {10, 110}}}, {2, {{0, 0}, {10, 10}}},  {5, {{0, 200}, {10, 210}}},
        {6, {{0, 90}, {10, 120}}},  {3, {{20, 0}, {30, 10}}}, {4, {{-30, 0}, {-20, 10}}},
    };
    for (const auto& [route, box] : added)
        mapper.mapper_add_box(0, Owner::of_route(route, 1), box);
    const Box all{{-100, -100}, {300, 300}};
    const std::vector<int> walk{0, 1, 4, 5, 2, 3};
    EXPECT_EQ(mapper.overlapping_by_walk(all), walk);
    EXPECT_EQ(mapper.overlapping(all), walk);
    EXPECT_THAT(routes_met(mapper, Shape::of_box(all)), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(routes_met(mapper, Shape::of_box({{-30, 0}, {30, 120}})), ElementsAre(1, 2, 3, 4, 6));
}

TEST(RipupQuadtreeOrder, MeetsANodesOwnObjectsFirstAndMakesNoChildUnderFourThouAcross)
{
    const auto places = [](const Box& window, const std::vector<Box>& boxes) {
        std::vector<WindowCache::Entry> entries;
        for (const Box& box : boxes)
            entries.push_back({.box = box});
        std::vector<uint32_t> order;
        QuadtreeOrder{}.order(window, entries, order);
        return order;
    };
    const struct {
        Box window;
        std::vector<Box> boxes;
        std::vector<uint32_t> places;
    } cases[] = {
        // About the centre (200, 200): left, across both lines, right, across x below, across x above,
        // across both again, beyond the window.
        {{{0, 0}, {400, 400}},
         {{{10, 190}, {20, 210}},
          {{190, 190}, {210, 210}},
          {{300, 300}, {310, 310}},
          {{190, 10}, {210, 20}},
          {{190, 300}, {210, 310}},
          {{200, 0}, {200, 400}},
          {{500, 0}, {510, 10}}},
         {2, 0, 3, 4, 5, 1, 6}},
        // Touching a centre line counts as across it: in the right child, about (300, 200), the first box
        // goes below after the second, which is left; the third touches x = 200 and goes below the root.
        {{{0, 0}, {400, 400}},
         {{{300, 10}, {310, 20}}, {{201, 10}, {210, 20}}, {{200, 10}, {210, 20}}},
         {1, 0, 2}},
        // The left child of the first window is 4 thou wide, that of the second 3: the small box stays.
        {{{0, 0}, {10, 10}}, {{{0, 0}, {1, 1}}, {{4, 4}, {6, 6}}}, {1, 0}},
        {{{0, 0}, {8, 8}}, {{{0, 0}, {1, 1}}, {{3, 3}, {5, 5}}}, {0, 1}},
    };
    for (const auto& [window, boxes, expected] : cases)
        EXPECT_EQ(places(window, boxes), expected) << window.high.x;
}

/// A window's quadtree made node by node, as objects come: the places of the objects in its walk, and its
/// bytes. An object takes at most 15 steps each way, as far as a board's 65536 thou allow.
std::pair<std::vector<uint32_t>, int64_t> quadtree_made(const Box& window, const std::vector<Box>& boxes)
{
    struct Node {
        Box box;
        std::array<int, 4> children{-1, -1, -1, -1};
        std::vector<int> objects;
    };
    std::vector<Node> nodes{{window}};
    int laid = 0;
    for (int object = 0; object < std::ssize(boxes); ++object) {
        const Box& box = boxes[object];
        if (!box.overlaps(window))
            continue;
        int at = 0;
        std::array<int, 2> steps{};
        for (;;) {
            if (steps[0] == 15)
                break;
            const Box node = nodes[at].box;
            const Point centre = node.centre();
            const std::array<Box, 4> children{
                Box{node.low, {centre.x - 1, node.high.y}}, Box{{centre.x, node.low.y}, node.high},
                Box{node.low, {node.high.x, centre.y - 1}}, Box{{node.low.x, centre.y}, node.high}};
            const int side = box.high.x < centre.x   ? 0
                             : centre.x < box.low.x  ? 1
                             : box.high.y < centre.y ? 2
                             : centre.y < box.low.y  ? 3
                                                     : -1;
            if (side < 0 || (side >= 2 && steps[1] == 15))
                break;
            ++steps[side / 2];
            if (nodes[at].children[side] < 0) {
                if (children[side].width() < 4 || children[side].height() < 4)
                    break;
                nodes[at].children[side] = static_cast<int>(nodes.size());
                nodes.push_back({children[side]});
            }
            at = nodes[at].children[side];
        }
        nodes[at].objects.push_back(object);
        ++laid;
    }
    std::vector<uint32_t> places(boxes.size(), ~uint32_t{0});
    uint32_t place = 0;
    const auto walk = [&](const auto& self, int at) -> void {
        for (const int object : nodes[at].objects)
            places[object] = place++;
        for (const int child : nodes[at].children)
            if (child >= 0)
                self(self, child);
    };
    walk(walk, 0);
    for (uint32_t& each : places)
        if (each == ~uint32_t{0})
            each = place++;
    return {places, (std::ssize(nodes) + 499) / 500 * 24000 + 4 * laid};
}

TEST(RipupQuadtreeOrder, PlacesAndCountsAsATreeMadeNodeByNode)
{
    Draws any{9};
    QuadtreeOrder order;
    int overflowed = 0;
    for (int round = 0; round < 60; ++round) {
        // Windows of every size, some of them across 0, too narrow for a child or wider than a board, and
        // mostly small things, many enough in some rounds to take more nodes than fit.
        const Point low{any(-3000, 3000), any(-3000, 3000)};
        const bool huge = round % 7 == 3;
        const int32_t width = huge ? any(70000, 300000) : any(0, 1) == 0 ? any(0, 12) : any(100, 6000);
        const Box window{low, low + Point{width, huge ? any(70000, 300000) : any(0, 6000)}};
        std::vector<Box> boxes;
        const int count = round % 5 == 0 ? any(1500, 4000) : any(0, 300);
        for (int object = 0; object < count; ++object) {
            const Point at{any(window.low.x - 200, window.high.x + 100),
                           any(window.low.y - 200, window.high.y + 100)};
            const int32_t most = any(0, 9) == 0 ? 2000 : 60;
            boxes.push_back({at, at + Point{any(0, most), any(0, most)}});
        }
        std::vector<WindowCache::Entry> entries;
        for (const Box& box : boxes)
            entries.push_back({.box = box});
        const auto [places, bytes] = quadtree_made(window, boxes);
        std::vector<uint32_t> ordered;
        const bool fits = order.order(window, entries, ordered);
        ASSERT_EQ(fits, bytes <= QuadtreeOrder::most_bytes) << round;
        overflowed += !fits;
        if (fits) {
            ASSERT_EQ(order.bytes(), bytes) << round;
            ASSERT_EQ(ordered, places) << round;
        }
    }
    EXPECT_GT(overflowed, 3);
}

/// Routes 1 to 5 on layer 0 in the window (0, 0) to (400, 400), whose quadtree meets them in that order and
/// the mapper's tree the other way round; route 6 beyond the window in the surroundings, which the tree
/// meets between routes 3 and 2. Route 1 lies across both centre lines; route 2 left of them, 3 right, 4
/// below and 5 above. The quadtree has 11 nodes.
void add_five_routes_and_one_beyond(Mapper& mapper)
{
    const std::pair<int, Box> added[] = {
        {5, {{190, 300}, {210, 310}}}, {4, {{190, 10}, {210, 20}}},   {3, {{300, 190}, {310, 210}}},
        {2, {{10, 190}, {20, 210}}},   {1, {{190, 190}, {210, 210}}}, {6, {{450, 190}, {460, 210}}},
    };
    for (const auto& [route, box] : added)
        mapper.mapper_add_box(0, Owner::of_route(route, 1), box);
}

TEST(RipupMapper, ACachedWindowMeetsItsObjectsInTheOrderOfItsQuadtree)
{
    Mapper mapper;
    add_five_routes_and_one_beyond(mapper);
    const Box window{{0, 0}, {400, 400}};
    const Box surroundings = window.grown(100);
    const Shape everything = Shape::of_box(surroundings);
    // Along y = 200: routes 1 to 3 and 6.
    const Shape across = Shape::of_line({0, 200}, {470, 200}, 10);
    EXPECT_THAT(routes_met(mapper, everything), ElementsAre(5, 4, 3, 6, 2, 1));
    EXPECT_THAT(routes_met(mapper, across), ElementsAre(3, 6, 2, 1));

    Mapper cached = mapper;
    cached.mapper_cache_window(surroundings, window);
    EXPECT_THAT(routes_met(cached, everything), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(routes_met(cached, across), ElementsAre(1, 2, 3, 6));
    // What another thread is told, and when the query reaches beyond the cache, the tree's order.
    std::vector<int> met;
    const auto note = [&](const MapperObject& object) {
        met.push_back(object.owner.index);
        return false;
    };
    cached.find_in_window(
        0, across, [](const MapperObject&) { return true; }, note);
    EXPECT_THAT(met, ElementsAre(1, 2, 3, 6));
    EXPECT_THAT(routes_met(cached, Shape::of_box(surroundings.grown(1))), ElementsAre(5, 4, 3, 6, 2, 1));
}

TEST(RipupMapper, AWindowBuiltInItsPartsOnTwoThreadsMeetsItsObjectsAsOneBuiltAtOnce)
{
    Mapper mapper;
    add_five_routes_and_one_beyond(mapper);
    const Box window{{0, 0}, {400, 400}};
    const Box surroundings = window.grown(100);
    mapper.mapper_gather_window(surroundings, window);
    ASSERT_TRUE(mapper.mapper_window_unbuilt());
    std::thread order([&] { mapper.mapper_order_window(); });
    mapper.mapper_square_window();
    order.join();
    mapper.mapper_end_window();
    EXPECT_FALSE(mapper.mapper_window_unbuilt());
    EXPECT_THAT(routes_met(mapper, Shape::of_box(surroundings)), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(routes_met(mapper, Shape::of_line({0, 200}, {470, 200}, 10)), ElementsAre(1, 2, 3, 6));
}

TEST(RipupMapper, AWindowWhoseQuadtreePassesItsBytesKeepsTheTreesOrderAndSoDoLargerOnes)
{
    // On layer 1 and across both centre lines, so that they stay at the root: 24000 bytes for the 11 nodes
    // and 4 for each of the 31501 objects come to 150004 bytes, 4 more than a window may take.
    Mapper mapper;
    add_five_routes_and_one_beyond(mapper);
    const int first_filler = mapper.object_count();
    Draws any{8};
    for (int filler = 0; filler < 31496; ++filler)
        mapper.mapper_add_box(1, {},
                              {{200 - any(0, 40), 200 - any(0, 40)}, {200 + any(0, 40), 200 + any(0, 40)}});
    const Box window{{0, 0}, {400, 400}};
    const Shape everything = Shape::of_box(window.grown(100));
    const auto met_in = [&](const Box& cached) {
        mapper.mapper_cache_window(window.grown(100), cached);
        return routes_met(mapper, everything);
    };
    EXPECT_THAT(met_in(window), ElementsAre(5, 4, 3, 6, 2, 1));
    // A query that meets them all meets each once, in the tree's order.
    std::vector<int> met;
    mapper.find(
        every_layer, everything, [](const MapperObject&) { return true; },
        [&](const MapperObject& object) {
            met.push_back(object.owner.kind == Owner::Kind::route ? object.owner.index : 0);
            return false;
        });
    EXPECT_EQ(met.size(), 31502);
    EXPECT_THAT(std::vector(met.begin(), met.begin() + 5), ElementsAre(5, 4, 3, 6, 2));
    // One object fewer comes to 150000 bytes, which a window may take; but not a window larger than one that
    // took too many.
    mapper.mapper_set_hidden({first_filler, 1}, true);
    EXPECT_THAT(met_in({{0, 0}, {401, 400}}), ElementsAre(5, 4, 3, 6, 2, 1));
    EXPECT_THAT(met_in({{0, 0}, {400, 400}}), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(met_in({{0, 0}, {399, 400}}), ElementsAre(1, 2, 3, 4, 5, 6));
    // A mapper made afresh forgets the windows that took too many.
    mapper.mapper_init();
    add_five_routes_and_one_beyond(mapper);
    EXPECT_THAT(met_in({{0, 0}, {401, 400}}), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(RipupMapper, FindsByItsBucketsWhatTheWalkFindsAndInTheWalksOrder)
{
    Draws any{2};
    const auto any_box = [&](int32_t most_size) {
        const Point low{any(-40'000, 40'000), any(-40'000, 40'000)};
        return Box{low, low + Point{any(0, most_size), any(0, most_size)}};
    };

    Mapper mapper;
    for (int added = 0; added < 3000; ++added) {
        // Mostly small things on a board, some across many buckets and some beyond them.
        const Box box = added % 50 == 0  ? any_box(20'000)
                        : added % 7 == 0 ? any_box(100)
                                         : [&] {
                                               const Point low{any(-3000, 3000), any(-3000, 3000)};
                                               return Box{low, low + Point{any(0, 200), any(0, 200)}};
                                           }();
        if (added % 3 == 0)
            mapper.mapper_add_line(any(-1, 1), {}, box.low, box.high, 2 * any(1, 10));
        else
            mapper.mapper_add_box(any(-1, 1), {}, box);
        if (const int first = any(0, added); added % 11 == 0)
            mapper.mapper_set_hidden({first, std::min(any(0, 3), added + 1 - first)}, any(0, 1) == 1);
    }
    // Some queries have their sides on the buckets' edges or a thou to either side, where a bucket lies just
    // within the area or just not.
    const auto near_an_edge = [&] { return 256 * any(-14, 13) + any(-1, 1); };
    for (int query = 0; query < 300; ++query) {
        const Box filter = query % 10 == 0  ? any_box(30'000)
                           : query % 3 == 0 ? Box::spanning({near_an_edge(), near_an_edge()},
                                                            {near_an_edge(), near_an_edge()})
                                            : [&] {
                                                  const Point low{any(-3500, 3500), any(-3500, 3500)};
                                                  return Box{low, low + Point{any(0, 1500), any(0, 1500)}};
                                              }();
        const std::vector<int> by_walk = mapper.overlapping_by_walk(filter);
        ASSERT_EQ(mapper.overlapping(filter), by_walk) << query;
    }
}

TEST(RipupMapper, KeepsTheWalksOrderWhileObjectsComeBetweenQueries)
{
    Draws any{3};
    const auto any_box = [&](int32_t spread, int32_t most_size) {
        const Point low{any(-spread, spread), any(-spread, spread)};
        return Box{low, low + Point{any(0, most_size), any(0, most_size)}};
    };

    // Each round adds a few objects, as a routed connection does, hides or shows a few, and then asks both
    // about a whole window and about a spot, which find their order by different means.
    Mapper mapper;
    for (int round = 0; round < 400; ++round) {
        for (int added = any(0, 12); added > 0; --added) {
            const Box box = any_box(3000, round % 9 == 0 ? 4000 : 150);
            if (added % 2 == 0)
                mapper.mapper_add_line(any(-1, 1), {}, box.low, box.high, 2 * any(1, 10));
            else
                mapper.mapper_add_box(any(-1, 1), {}, box);
        }
        if (mapper.object_count() > 0 && round % 3 == 0) {
            const int first = any(0, mapper.object_count() - 1);
            mapper.mapper_set_hidden({first, std::min(any(1, 6), mapper.object_count() - first)},
                                     any(0, 1) == 1);
        }
        for (const Box& filter : {any_box(3000, 2500), any_box(3000, 60), any_box(40'000, 30'000)}) {
            const std::vector<int> by_walk = mapper.overlapping_by_walk(filter);
            ASSERT_EQ(mapper.overlapping(filter), by_walk) << round;
        }
    }
}

TEST(RipupMapper, FindsWhatTheWalkFindsWhileRoutesAreRippedAndLaidAgain)
{
    Draws any{4};

    // Each round lays a few routes, some across many buckets and some across more than are listed, rips up
    // others and puts some of those back, hiding or showing some twice over, as a rip-up pass does.
    Mapper mapper;
    std::vector<ObjectRange> laid;
    for (int round = 0; round < 300; ++round) {
        for (int route = any(1, 4); route > 0; --route) {
            const int first = mapper.object_count();
            for (int piece = any(1, 5); piece > 0; --piece) {
                const Point from{any(-2000, 2000), any(-2000, 2000)};
                const int32_t reach = round % 25 == 0 ? 30'000 : any(0, 1) == 0 ? 2500 : 200;
                mapper.mapper_add_line(any(-1, 1), Owner::of_route(route, 1), from,
                                       from + Point{any(0, reach), any(0, 1) * any(0, reach)}, 10);
            }
            laid.push_back(mapper.objects_since(first));
        }
        for (int change = any(0, 4); change > 0; --change)
            mapper.mapper_set_hidden(laid[any(0, static_cast<int>(laid.size()) - 1)], any(0, 2) != 0, 1);
        for (int query = 0; query < 3; ++query) {
            const Point low{any(-3000, 3000), any(-3000, 3000)};
            const Box filter{low, low + Point{any(0, 2500), any(0, 2500)}};
            const std::vector<int> by_walk = mapper.overlapping_by_walk(filter);
            ASSERT_EQ(mapper.overlapping(filter), by_walk) << round;
        }
    }
}

TEST(RipupProfile, AnArcBecomesChordsOfAboutAHundredThouFromItsRoundedCentre)
{
    const struct {
        SrProfileSegment segment;
        std::vector<Point> points;
    } cases[] = {
        {{{0, 0}, {300, 40}, 0}, {{0, 0}, {300, 40}}},
        {{{10, 10}, {10, 10}, 50}, {{10, 10}, {10, 10}}},
        // A half circle, clockwise over the top; the cosines put the inner points a thou to the left.
        {{{0, 0}, {200, 0}, 100}, {{0, 0}, {49, 86}, {149, 86}, {200, 0}}},
        // Below the chord and anticlockwise; the end lies a thou short of the given one.
        {{{0, 0}, {300, 0}, -50}, {{0, 0}, {96, -44}, {203, -44}, {299, 0}}},
        {{{0, 0}, {100, 100}, 21}, {{0, 0}, {99, 101}}},
        // Upwards on the right, and more than a half circle over the top.
        {{{1000, 1000}, {1000, 1301}, -120},
         {{999, 1000}, {1086, 1054}, {1119, 1150}, {1086, 1247}, {1000, 1301}}},
        {{{0, 0}, {301, 0}, 200}, {{0, 0}, {10, 113}, {94, 189}, {207, 189}, {291, 112}, {301, 0}}},
    };
    for (const auto& [segment, points] : cases)
        EXPECT_EQ(sr_arc_chords(segment), points) << segment.to.x << ' ' << segment.bulge;

    SrBoard board{{.count = 2, .outer_enabled = {false, true}}, {}};
    const Box extents = sr_profile_box(board, {{{1000, 1000}, {1000, 1301}, -120}}, 5);
    EXPECT_EQ(extents, (Box{{999, 1000}, {1119, 1301}}));
    EXPECT_TRUE(board.mapper.mapper_find_line(0, {1050, 1100}, {1060, 1100}, 1, {}));
    EXPECT_FALSE(board.mapper.mapper_find_line(1, {1050, 1100}, {1060, 1100}, 1, {}));
}

TEST(RipupBoard, ARouteThatIsPutBackBlocksAgainUnderItsNewSlot)
{
    SrBoard board = board_with(2, {{{0, 0}, every_layer}, {{500, 0}, every_layer}});
    const auto blockers = [&] {
        std::vector<int> slots;
        board.mapper.mapper_find_round({250, 0}, 10, [&](const MapperObject& object) {
            slots.push_back(object.owner.index);
            return false;
        });
        return slots;
    };
    SrRoute route = board.sr_delete_route(board.sr_route_new(0, {0, 1}, {{{0, 10, {{0, 0}, {500, 0}}}}, {}}));
    EXPECT_THAT(blockers(), IsEmpty());
    EXPECT_THAT(net_spanning_tree(board, 0), SizeIs(1));

    EXPECT_EQ(board.sr_route_new(0, {0}, {}), 0);
    EXPECT_EQ(board.put_back(std::move(route)), 1);
    EXPECT_THAT(blockers(), ElementsAre(1));
    EXPECT_THAT(net_spanning_tree(board, 0), IsEmpty());
}

/// The order of mapping shapes the mapper's tree: a rebuild maps the outline first, then the pins, then the
/// routes in their slots, however they were mapped before.
TEST(RipupBoard, ARebuiltMapperHoldsTheOutlineThenThePinsThenTheRoutes)
{
    SrBoard board = board_with(2, {{{0, 0}, every_layer}, {{500, 0}, every_layer}});
    board.sr_route_new(0, {0, 1}, {{{0, 10, {{0, 0}, {500, 0}}}}, {}});
    const SrProfile outline{{{-100, -100}, {600, -100}},
                            {{600, -100}, {600, 100}},
                            {{600, 100}, {-100, 100}},
                            {{-100, 100}, {-100, -100}}};
    sr_profile_box(board, outline, 10);
    board.add_obstacle({{{0, 10, {{200, 50}, {300, 50}}}}, {}});
    board.map_obstacles();

    std::vector<SrRoute> routes(board.routes().begin(), board.routes().end());
    board.rebuild_mapper(std::move(routes), [&] {
        sr_profile_box(board, outline, 10);
        board.map_obstacles();
    });
    std::vector<std::pair<Owner::Kind, int>> order;
    for (int node = 0; node < board.mapper.object_count(); ++node) {
        const Owner& owner = board.mapper.object(node).owner;
        if (order.empty() || order.back() != std::pair{owner.kind, owner.index})
            order.emplace_back(owner.kind, owner.index);
    }
    using enum Owner::Kind;
    EXPECT_THAT(order, ElementsAre(std::pair{obstacle, 0}, std::pair{pin, 0}, std::pair{pin, 1},
                                   std::pair{route, 0}));
}

TEST(RipupConnectivity, CopperJoinsPinsOnlyWithinFourThouAndOnTheirLayer)
{
    const auto connections_made = [](Copper copper) {
        SrBoard board = board_with(2, {{{0, 0}, 0}, {{500, 0}, every_layer}});
        sr_rebuild_connectivity(board, std::move(copper));
        return board.sr_routed_count();
    };
    EXPECT_EQ(connections_made({{{0, 10, {{4, -4}, {500, 0}}}}}), 1);
    EXPECT_EQ(connections_made({{{0, 10, {{5, 0}, {500, 0}}}}}), 0);
    EXPECT_EQ(connections_made({{{1, 10, {{0, 0}, {500, 0}}}}}), 0);

    Copper over_two_layers{
        {{0, 10, {{0, 0}, {200, 0}}}, {1, 10, {{500, 0}, {400, 0}}}, {1, 10, {{200, 0}, {400, 0}}}}};
    EXPECT_EQ(connections_made(over_two_layers), 0);
    over_two_layers.vias.push_back({{200, 0}, 20});
    EXPECT_EQ(connections_made(over_two_layers), 1);
}

TEST(RipupSpanningTree, JoinsWholeGroupsAndAvoidsGoingFromTopToBottom)
{
    SrBoard board =
        board_with(2, {{{0, 0}, 0}, {{100, 0}, 1}, {{900, 0}, every_layer}, {{2000, 0}, 0}, {{2100, 0}, 0}});
    board.sr_route_new(0, {2, 3}, {});
    std::vector<std::pair<int, int>> pairs;
    for (const PinPair& pair : net_spanning_tree(board, 0))
        pairs.emplace_back(pair.a, pair.b);
    EXPECT_THAT(pairs, ElementsAre(std::pair{2, 0}, std::pair{4, 3}, std::pair{1, 2}));
}

} // namespace
} // namespace tessel::ripup
