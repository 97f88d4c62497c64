// The rules that shape a path: ties, the grid, marks, smoothing and costs.
#include "routing/ripup/engine/allocation.h"
#include "routing/ripup/engine/engine_fixture.h"
#include "routing/ripup/engine/search/cost_router.h"
#include "routing/ripup/engine/search/move_check.h"
#include "routing/ripup/engine/search/open_list.h"
#include "routing/ripup/engine/search/packed_grid.h"
#include "routing/ripup/engine/search/path_emission.h"
#include "routing/ripup/engine/search/window_marks.h"
#include "routing/ripup/engine/steps/optimise.h"
#include "routing/ripup/engine/steps/pass_loop.h"

#include <gmock/gmock.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>
#include <tuple>

namespace tessel::ripup {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Pin maps of a window, with nothing marked yet.
PinMaps maps_of(const RoutingGrid& grid, const Box& cells, int layers)
{
    PinMaps maps;
    maps.pgrid_window_create(grid, cells, layers);
    return maps;
}

/// Whether two sets of pin maps answer every move from the cells alike, on the first `layers` layers. With
/// `within`, only the moves that stay among the cells are compared.
testing::AssertionResult same_moves(const PinMaps& a, const PinMaps& b, const Box& cells, int layers,
                                    bool within = false)
{
    for (int layer = 0; layer < layers; ++layer)
        for (int y = cells.low.y; y <= cells.high.y; ++y)
            for (int x = cells.low.x; x <= cells.high.x; ++x)
                for (int direction = 0; direction < direction_count; ++direction) {
                    const auto move = static_cast<Direction>(direction);
                    if (within && !cells.contains(Point{x, y} + direction_steps[move]))
                        continue;
                    if (a.pgrid_move(layer, {x, y}, move) != b.pgrid_move(layer, {x, y}, move))
                        return testing::AssertionFailure()
                               << layer << ": " << x << ' ' << y << ' ' << direction;
                }
    return testing::AssertionSuccess();
}

TEST(RipupOpenList, GivesTheCheapestFirstAndTheLatestAmongEquals)
{
    OpenList list;
    list.ol_init(5);
    for (int record = 0; const int cost : {300, 200, 200, -50, 900})
        list.ol_push(cost, record++);
    list.ol_update(200, 4);
    std::vector<int> order;
    while (!list.empty())
        order.push_back(list.ol_pop());
    EXPECT_THAT(order, ElementsAre(3, 4, 2, 1, 0));
}

/// A record given the same cost again sinks, if at all, and so stays behind an equal one above it.
TEST(RipupOpenList, ARecordGivenTheSameCostAgainKeepsItsPlace)
{
    OpenList list;
    list.ol_init(2);
    list.ol_push(10, 0);
    list.ol_push(10, 1);
    list.ol_update(10, 0);
    std::vector<int> order;
    while (!list.empty())
        order.push_back(list.ol_pop());
    EXPECT_THAT(order, ElementsAre(1, 0));
}

/// A list used again starts empty, whatever the last use left in it, and sinks and lifts as a new one does.
TEST(RipupOpenList, AListUsedAgainForgetsWhatWasLeftInIt)
{
    OpenList list;
    list.ol_init(8);
    for (int record = 0; const int cost : {5, 1, 4, 2, 8, 7})
        list.ol_push(cost, record++);
    EXPECT_EQ(list.ol_pop(), 1);
    list.ol_init(8);
    for (int record = 0; const int cost : {30, 10, 20, 10, 50, 40, 60, 5})
        list.ol_push(cost, record++);
    list.ol_update(1, 4);
    list.ol_update(70, 7);
    std::vector<int> order;
    while (!list.empty())
        order.push_back(list.ol_pop());
    EXPECT_THAT(order, ElementsAre(4, 3, 1, 2, 0, 5, 6, 7));
}

/// Marking a box of packed cells leaves each cell as setting it alone would.
template <unsigned Bits>
void expect_boxes_marked_as_cells(const Box& indices)
{
    const Box boxes[] = {
        {{-5, 3}, {40, 3}},
        {{2, -4}, {2, 30}},
        {{7, 1}, {8, 2}},
        {{8, 0}, {15, 0}},
        {{9, 5}, {31, 6}},
        {{30, 2}, {100, 9}},
        {{-9, -9}, {-8, -8}},
        {{-9, -9}, {-1, 20}},
        {{20, 4}, {19, 4}},
        {{0, 0}, {0, 0}},
        Box{indices.high, indices.high},
    };
    PackedGrid<Bits> words;
    PackedGrid<Bits> cells;
    words.pgrid_create(indices);
    cells.pgrid_create(indices);
    for (unsigned value = 1; const Box& box : boxes) {
        const auto bits_at = [&](int x, int y) {
            return (value + 3 * x + 5 * y) & PackedGrid<Bits>::all_ones;
        };
        words.pgrid_or_each(box, bits_at);
        for (int y = box.low.y; y <= box.high.y; ++y)
            for (int x = box.low.x; x <= box.high.x; ++x)
                if (indices.contains({x, y}))
                    cells.pgrid_set({x, y}, cells.pgrid_get({x, y}) | bits_at(x, y));
        value = value % PackedGrid<Bits>::all_ones + 1;
    }
    for (int y = indices.low.y - 1; y <= indices.high.y + 1; ++y)
        for (int x = indices.low.x - 1; x <= indices.high.x + 1; ++x)
            EXPECT_EQ(words.pgrid_get({x, y}), cells.pgrid_get({x, y})) << Bits << ": " << x << ' ' << y;
}

TEST(RipupPackedGrid, MarksABoxAsItsCellsOneByOne)
{
    expect_boxes_marked_as_cells<4>({{0, 0}, {32, 8}});
    expect_boxes_marked_as_cells<4>({{0, 0}, {7, 3}});
    expect_boxes_marked_as_cells<3>({{0, 0}, {29, 8}});
    expect_boxes_marked_as_cells<3>({{-3, -2}, {41, 5}});
}

/// A via check that the window remembers answers as a fresh one would, until the copper changes.
TEST(RipupMoveCheck, RemembersWhereViasFitOnlyWhileTheCopperStays)
{
    SrBoard board = board_with_two_pins(2);
    board.sr_add_net(2, {});
    board.mapper.mapper_set_clearance(10);
    board.sr_route_new(1, {}, {{{0, 10, {{400, 300}, {600, 300}}}}, {{.at = {500, 100}, .radius = 30}}});

    CellMap map;
    map.cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, 2);
    PinRows rows;
    const PassCosts costs{{.pitch = 50, .major_overshoot = 200, .minor_overshoot = 400}, CostLimit::none};
    const SearchRequest request{.pins = {0, 0, 1}};
    const SearchFrame frame{map, rows, costs, board.first_pin(request.pins), board.second_pin(request.pins)};
    const struct {
        Point cell, at;
    } asked[] = {
        {{10, 2}, {500, 100}},   {{10, 2}, {500, 180}}, {{10, 2}, {520, 100}},   {{10, 6}, {500, 300}},
        {{10, -6}, {500, -300}}, {{0, 0}, {0, 0}},      {{10, -6}, {500, -300}}, {{10, 2}, {500, 100}},
    };
    const auto fresh_answers = [&] {
        std::vector<bool> fits;
        for (const auto& [cell, at] : asked) {
            WindowKnowledge none;
            fits.push_back(
                MoveChecker{board, none, map.grid(), frame, request, costs, 0}.cr_check_via(cell, at));
        }
        return fits;
    };
    const auto remembered_answers = [&](WindowKnowledge& known) {
        MoveChecker checker{board, known, map.grid(), frame, request, costs, 0};
        std::vector<bool> fits;
        for (const auto& [cell, at] : asked)
            fits.push_back(checker.cr_check_via(cell, at));
        return fits;
    };

    // What a worker finds from the window's cache, and keeps nowhere.
    const auto answers_within_window = [&] {
        WindowKnowledge apart;
        const MoveChecker checker{board, apart, map.grid(), frame, request, costs, 0};
        std::vector<std::optional<bool>> fits;
        for (const auto& [cell, at] : asked)
            fits.push_back(checker.via_fits_within_window(cell, at));
        return fits;
    };
    const auto as_optionals = [](const std::vector<bool>& fits) {
        return std::vector<std::optional<bool>>(fits.begin(), fits.end());
    };

    WindowKnowledge known;
    const std::vector<bool> before = fresh_answers();
    EXPECT_THAT(before, ElementsAre(false, true, false, false, true, false, true, false));
    EXPECT_EQ(remembered_answers(known), before);
    EXPECT_EQ(remembered_answers(known), before);
    EXPECT_EQ(answers_within_window(), as_optionals(before));

    board.sr_route_new(1, {}, {{}, {{.at = {500, -300}, .radius = 30}}});
    const std::vector<bool> after = fresh_answers();
    EXPECT_FALSE(after[4]);
    EXPECT_EQ(remembered_answers(known), after);
    EXPECT_EQ(answers_within_window(), as_optionals(after));
}

/// Six connections side by side, each window with a pad of no net and a track of another net beside its line:
/// a search that takes up a window again answers as a first one would, whichever windows came between, until
/// the copper changes.
TEST(RipupMoveCheck, KeepsWhatSeveralWindowsLearntApartWhileTheCopperStays)
{
    SrBoard board{{.count = 2}, {}};
    board.mapper.mapper_set_clearance(10);
    const auto add_pin = [&](Point at) {
        const int pinstack = board.sr_new_pinstack();
        board.sr_set_pinstack_shape(pinstack, every_layer, Box{}.grown(20));
        board.sr_add_partpin(pinstack, 1, at);
        return static_cast<int>(board.partpins().size()) - 1;
    };
    constexpr int connections = 6;
    constexpr int32_t apart = 300;
    for (int k = 0; k < connections; ++k) {
        add_pin({500, k * apart + 40});
        board.sr_add_net(k + 1, std::array{add_pin({0, k * apart}), add_pin({1000, k * apart})});
        board.sr_set_net_width(k + 1, 10, NetKind::signal);
    }
    board.sr_add_net(50, {});
    const int other = board.sr_net_index(50);
    for (int k = 0; k < connections; ++k)
        board.sr_route_new(other, {}, {{{0, 10, {{700, k * apart - 150}, {700, k * apart + 150}}}}, {}});

    CellMap map;
    map.cr_alloc_map({50, {}}, {{-500, -500}, {1500, connections * apart + 500}}, 2);
    PinRows rows;
    const PassCosts costs{{.pitch = 50, .major_overshoot = 100, .minor_overshoot = 100}, CostLimit::none};
    const SearchRequest requests[] = {{.capacity = 0}, {.capacity = 1, .ripping_up = true}};

    // Every move out of the cells around the pad and the track, on both layers, and the via at each cell.
    const auto answers = [&](WindowKnowledge& known, int k, const SearchRequest& asked) {
        SearchRequest request = asked;
        request.pins = {k, 0, 1};
        const SearchFrame frame{map, rows, costs, board.first_pin(request.pins),
                                board.second_pin(request.pins)};
        MoveChecker checker{board, known, map.grid(), frame, request, costs, 0};
        std::vector<std::vector<int>> found;
        const Point middle = map.grid().index_below({550, k * apart});
        for (int y = middle.y - 2; y <= middle.y + 2; ++y)
            for (int x = middle.x - 4; x <= middle.x + 4; ++x) {
                const SteeredPoint at = frame.cr_cell_point({{x, y}, 0});
                found.push_back({checker.cr_check_via({x, y}, at.at)});
                for (int layer = 0; layer < 2; ++layer)
                    for (int direction = 0; direction < direction_count; ++direction) {
                        const Site site{{x, y}, layer};
                        if (!frame.cells().contains(site.index + direction_steps[direction]))
                            continue;
                        const Passage passage =
                            checker.cr_check_move(site, frame.cr_cell_point(site).at, Direction(direction));
                        found.push_back({passage.possible});
                        found.back().insert(found.back().end(), passage.crossed.begin(),
                                            passage.crossed.end());
                    }
            }
        return found;
    };
    const auto expect_as_fresh = [&](WindowKnowledge& known) {
        for (const int k : {0, 1, 2, 3, 4, 5, 0, 5, 1, 1, 2, 0, 3})
            for (const SearchRequest& request : requests) {
                WindowKnowledge none;
                EXPECT_EQ(answers(known, k, request), answers(none, k, request))
                    << k << ' ' << request.capacity;
            }
    };

    WindowKnowledge none;
    const auto fresh = answers(none, 0, requests[1]);
    const auto count = [&](const std::vector<int>& answer) { return std::ranges::count(fresh, answer); };
    ASSERT_GT(count({0}), 0);    // else the board bars nothing
    ASSERT_GT(count({1, 0}), 0); // and the track is not crossed

    WindowKnowledge known;
    expect_as_fresh(known);
    board.sr_route_new(other, {}, {{{1, 10, {{450, -200}, {450, connections * apart}}}}, {}});
    expect_as_fresh(known);
}

/// Where the pin maps keep a track off a grid point, a via there meets the box too, unless the via is so
/// small that the box's corner lies beyond its reach: the grid point (500, 0) lies 15 thou from the corner of
/// a pad both ways, as far as the pin maps keep a track from the pad, and a via of radius 12 reaches it, one
/// of 11 not.
TEST(RipupMoveCheck, AViaFitsAtAGridPointAsTheMapperSays)
{
    // Only copper of other nets lies near the cells asked, so whatever the mapper finds bars a via.
    const auto anything = [](const MapperObject&) { return true; };
    for (const int32_t radius : {11, 12, 30}) {
        SrBoard board = board_with_two_pins(2);
        board.sr_set_net_width(1, 10, NetKind::signal);
        board.mapper.mapper_set_clearance(10);
        board.via_radius = radius;
        for (const Point at : {Point{535, 35}, Point{365, -60}}) {
            const int pinstack = board.sr_new_pinstack();
            board.sr_set_pinstack_shape(pinstack, 1, Box{}.grown(20));
            board.sr_add_partpin(pinstack, 1, at);
        }
        board.sr_add_net(2, {});
        board.sr_route_new(board.sr_net_index(2), {}, {{{0, 10, {{650, -80}, {850, -80}}}}, {}});

        CellMap map;
        map.cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, 2);
        PinRows rows;
        const PassCosts costs{{.pitch = 50, .major_overshoot = 200, .minor_overshoot = 200}, CostLimit::none};
        const SearchRequest request{.pins = {0, 0, 1}};
        const SearchFrame frame{map, rows, costs, board.first_pin(request.pins),
                                board.second_pin(request.pins)};
        WindowKnowledge known;
        MoveChecker checker{board, known, map.grid(), frame, request, costs, 0};
        int barred = 0;
        for (int y = -3; y <= 3; ++y)
            for (int x = 4; x <= 16; ++x) {
                const Point cell = map.grid().index_below({x * 50, y * 50});
                const Point at = map.grid().point_at(cell);
                const bool meets = board.mapper.mapper_find_round(at, radius, anything);
                EXPECT_EQ(checker.cr_check_via(cell, at), !meets) << radius << ": " << at.x << ' ' << at.y;
                barred += meets;
            }
        EXPECT_GT(barred, 0) << radius;
        EXPECT_EQ(!board.mapper.mapper_find_round({500, 0}, radius, anything), radius == 11);
        // A point that steering moved off the grid is the mapper's to judge.
        const Point moved{480, -20};
        EXPECT_EQ(checker.cr_check_via(map.grid().index_below({500, 0}), moved),
                  !board.mapper.mapper_find_round(moved, radius, anything))
            << radius;
    }
}

TEST(RipupRoutingGrid, RoundsIndicesDownAndUpOnBothSidesOfTheOffset)
{
    const RoutingGrid grid{25, {10, -5}};
    const struct {
        Point at, below, above;
    } cases[] = {
        {{10, -5}, {0, 0}, {0, 0}},       {{34, 19}, {0, 0}, {1, 1}},       {{35, 20}, {1, 1}, {1, 1}},
        {{9, -6}, {-1, -1}, {0, 0}},      {{-15, -30}, {-1, -1}, {-1, -1}}, {{-16, -31}, {-2, -2}, {-1, -1}},
        {{-40, -55}, {-2, -2}, {-2, -2}}, {{-41, 44}, {-3, 1}, {-2, 2}},
    };
    for (const auto& [at, below, above] : cases) {
        EXPECT_EQ(grid.index_below(at), below) << at.x << ' ' << at.y;
        EXPECT_EQ(grid.index_above(at), above) << at.x << ' ' << at.y;
    }
}

TEST(RipupPinMaps, BlockThePointsTooNearAPadAndLeaveTheEdgesNearAnythingUnsure)
{
    using enum PinMaps::Answer;
    const struct {
        Shape shape;
        Point from;
        Direction direction;
        PinMaps::Answer answer;
    } cases[] = {
        // A pad on grid point (5, 5) blocks it, and leaves unsure the edges that leave it and the diagonals
        // that pass it.
        {Shape::of_box({{50, 50}, {50, 50}}), {5, 4}, north, blocked},
        {Shape::of_box({{50, 50}, {50, 50}}), {4, 4}, north_east, blocked},
        {Shape::of_box({{50, 50}, {50, 50}}), {6, 6}, south_west, blocked},
        {Shape::of_box({{50, 50}, {50, 50}}), {5, 5}, north, unknown},
        {Shape::of_box({{50, 50}, {50, 50}}), {5, 5}, west, unknown},
        {Shape::of_box({{50, 50}, {50, 50}}), {5, 4}, north_west, unknown},
        {Shape::of_box({{50, 50}, {50, 50}}), {6, 5}, south_west, unknown},
        {Shape::of_box({{50, 50}, {50, 50}}), {4, 4}, east, free},
        {Shape::of_box({{50, 50}, {50, 50}}), {4, 5}, north, free},
        {Shape::of_box({{50, 50}, {50, 50}}), {6, 5}, north, free},
        // A via there blocks nothing for sure.
        {Shape::of_round({50, 50}, 0), {5, 4}, north, unknown},
        {Shape::of_round({50, 50}, 0), {4, 5}, east, unknown},
        {Shape::of_round({50, 50}, 0), {4, 4}, north_east, unknown},
        {Shape::of_round({50, 50}, 0), {4, 4}, east, free},
        // Between grid lines, a pad is in the way of the diagonals across its square only.
        {Shape::of_box({{52, 52}, {58, 58}}), {5, 5}, north_east, unknown},
        {Shape::of_box({{52, 52}, {58, 58}}), {6, 5}, north_west, unknown},
        {Shape::of_box({{52, 52}, {58, 58}}), {5, 5}, east, free},
        {Shape::of_box({{52, 52}, {58, 58}}), {6, 6}, south, free},
        // A wider pad: its inner points are blocked, and its rim is left unsure.
        {Shape::of_box({{40, 30}, {70, 50}}), {4, 2}, north, blocked},
        {Shape::of_box({{40, 30}, {70, 50}}), {6, 4}, east, blocked},
        {Shape::of_box({{40, 30}, {70, 50}}), {5, 5}, north, unknown},
        {Shape::of_box({{40, 30}, {70, 50}}), {7, 3}, east, unknown},
        {Shape::of_box({{40, 30}, {70, 50}}), {3, 3}, south_east, unknown},
        {Shape::of_box({{40, 30}, {70, 50}}), {3, 2}, east, free},
        {Shape::of_box({{40, 30}, {70, 50}}), {8, 3}, north, free},
        {Shape::of_box({{40, 30}, {70, 50}}), {4, 6}, east, free},
        // And one wider than a row pattern holds, reaching beyond the maps.
        {Shape::of_box({{-50, 30}, {230, 50}}), {21, 4}, east, blocked},
        {Shape::of_box({{-50, 30}, {230, 50}}), {23, 5}, north, unknown},
        {Shape::of_box({{-50, 30}, {230, 50}}), {0, 5}, north, unknown},
        {Shape::of_box({{-50, 30}, {230, 50}}), {23, 4}, east, unknown},
        {Shape::of_box({{-50, 30}, {230, 50}}), {24, 4}, east, free},
        {Shape::of_box({{-50, 30}, {230, 50}}), {5, 6}, east, free},
    };
    for (const auto& [shape, from, direction, answer] : cases) {
        PinMaps maps = maps_of({10, {}}, {{0, 0}, {30, 10}}, 1);
        maps.pgrid_window_fill({shape, 0, {}}, 0);
        EXPECT_EQ(maps.pgrid_move(0, from, direction), answer)
            << shape.box.low.x << ' ' << from.x << ' ' << from.y << ' ' << direction;
    }
}

TEST(RipupPinMaps, MarkByRowPatternsAsCellByCell)
{
    Draws any{4};
    // Pads, vias and lines of every size from none to wider than a row pattern, on one layer, on all of
    // them or on none, in and across the edges of the maps, on a grid that is not the board's.
    const RoutingGrid grid{25, {5, -10}};
    const Box cells{{-3, 2}, {40, 20}};
    PinMaps by_rows = maps_of(grid, cells, 3);
    PinMaps by_cells = maps_of(grid, cells, 3);
    for (int added = 0; added < 300; ++added) {
        const Point low{any(-250, 1100), any(-150, 600)};
        const Point size{any(0, added % 10 == 0 ? 600 : 60), any(0, added % 7 == 0 ? 300 : 60)};
        const Shape shape = added % 3 == 0   ? Shape::of_box({low, low + size})
                            : added % 3 == 1 ? Shape::of_round(low, size.x / 4)
                                             : Shape::of_line(low, low + size, 2 * any(1, 6));
        const MapperObject object{shape, any(-1, 3), {}};
        const int32_t reach = any(0, 30);
        by_rows.pgrid_window_fill(object, reach);
        by_cells.pgrid_window_fill_by_cells(object, reach);
    }
    EXPECT_TRUE(same_moves(by_rows, by_cells, cells, 3));
}

TEST(RipupPinMaps, AMoveOffTheMapsIsBlockedAndOneOntoThemUnsureWhereItsCornerIsOff)
{
    using enum PinMaps::Answer;
    // Rows of 13 cells take two words with room to spare.
    const Box cells{{-3, 2}, {9, 7}};
    const PinMaps maps = maps_of({10, {}}, cells, 2);
    for (int layer = 0; layer < 2; ++layer)
        for (int y = cells.low.y - 1; y <= cells.high.y + 1; ++y)
            for (int x = cells.low.x - 1; x <= cells.high.x + 1; ++x)
                for (int direction = 0; direction < direction_count; ++direction) {
                    const auto move = static_cast<Direction>(direction);
                    const Point to = Point{x, y} + direction_steps[move];
                    const Point lower_left{std::min(x, to.x), std::min(y, to.y)};
                    const PinMaps::Answer answer = !cells.contains(to)           ? blocked
                                                   : !cells.contains(lower_left) ? unknown
                                                                                 : free;
                    ASSERT_EQ(maps.pgrid_move(layer, {x, y}, move), answer)
                        << layer << ": " << x << ' ' << y << ' ' << direction;
                    ASSERT_EQ(maps.pgrid_blocked_on_any({x, y}), !cells.contains({x, y})) << x << ' ' << y;
                }
}

TEST(RipupPinMaps, MarkFromTheWindowCacheAsFromTheObjects)
{
    Draws any{9};
    // Every kind of shape, on each layer of the maps, on all of them, and on those beyond the maps.
    Mapper mapper;
    const int layers[] = {every_layer, 0, 1, 2, 6, 9, -3};
    for (int added = 0; added < 200; ++added) {
        const int layer = layers[any(0, 6)];
        add_any_thing(mapper, any, static_cast<ThingKind>(added % 4), layer, {},
                      {any(-100, 900), any(-100, 500)}, 60);
    }
    const RoutingGrid grid{25, {5, -10}};
    const Box cells{{-3, 2}, {40, 20}};
    PinMaps from_entries = maps_of(grid, cells, 3);
    PinMaps from_objects = maps_of(grid, cells, 3);
    const std::span<const WindowCache::Entry> entries =
        mapper.mapper_cache_window(Box{{-200, -200}, {1100, 700}});
    from_entries.pgrid_window_fill(entries, {}, 12);
    for (const WindowCache::Entry& entry : entries)
        from_objects.pgrid_window_fill(mapper.object(entry.node), 12);
    EXPECT_TRUE(same_moves(from_entries, from_objects, cells, 3));
}

TEST(RipupPinMaps, AWindowsMapsAnswerAsThoseOfALargerOne)
{
    const RoutingGrid grid{50, {}};
    const Box cells{{4, 4}, {12, 10}};
    PinMaps part = maps_of(grid, cells, 2);
    PinMaps whole = maps_of(grid, {{0, 0}, {16, 14}}, 2);
    // Things on and just beyond each side of the window, one of them between grid lines.
    const MapperObject objects[] = {
        {Shape::of_box({{140, 300}, {180, 340}}), every_layer, {}},
        {Shape::of_round({630, 170}, 20), 0, {}},
        {Shape::of_line({560, 500}, {640, 580}, 10), 1, {}},
        {Shape::of_box({{405, 545}, {440, 560}}), 0, {}},
        {Shape::of_box({{660, 250}, {740, 270}}), 1, {}},
        {Shape::of_box({{170, 170}, {190, 190}}), every_layer, {}},
        {Shape::of_box({{170, 300}, {180, 340}}), 0, {}},
        {Shape::of_box({{300, 520}, {340, 530}}), 1, {}},
    };
    for (const MapperObject& object : objects) {
        part.pgrid_window_fill(object, 15);
        whole.pgrid_window_fill(object, 15);
    }
    for (int y = cells.low.y; y <= cells.high.y; ++y)
        for (int x = cells.low.x; x <= cells.high.x; ++x)
            ASSERT_EQ(part.pgrid_blocked_on_any({x, y}),
                      whole.pgrid_blocked(0, {x, y}) || whole.pgrid_blocked(1, {x, y}))
                << x << ' ' << y;
    EXPECT_TRUE(same_moves(part, whole, cells, 2, true));
}

TEST(RipupPinMaps, TheBoardsCountedMarksGiveEachWindowWhatItsOwnFillGives)
{
    Draws any{21};
    Mapper mapper;
    mapper.mapper_set_clearance(8);
    const int layers_of_things[] = {every_layer, 0, 1, 5};
    const auto add_thing = [&](Owner owner, Point at) {
        const int layer = layers_of_things[any(0, 3)];
        add_any_thing(mapper, any, static_cast<ThingKind>(any(0, 3)), layer, owner, at, 70);
    };
    const auto anywhere = [&] { return Point{any(-200, 1200), any(-200, 900)}; };
    for (int pin = 0; pin < 60; ++pin)
        add_thing(Owner::of_pin(pin), anywhere());
    // Routes of nets 1 to 4, of a few things each.
    std::vector<ObjectRange> routes;
    const auto lay_route = [&] {
        const int first = mapper.object_count();
        const int net = any(1, 4);
        for (int things = any(1, 5); things > 0; --things)
            add_thing(Owner::of_route(static_cast<int>(routes.size()), net), anywhere());
        routes.push_back(mapper.objects_since(first));
    };
    for (int route = 0; route < 30; ++route)
        lay_route();

    const auto same_as_a_fill = [](Mapper& asked, BoardPinMaps& board, const RoutingGrid& grid,
                                   const Box& cells, int layers, const Box& surroundings,
                                   const OwnCopper& own, int32_t reach) {
        PinMaps fresh = maps_of(grid, cells, layers);
        fresh.pgrid_window_fill(asked.mapper_cache_window(surroundings), own, reach);
        PinMaps copied;
        board.fill_window(copied, asked, grid, cells, layers, surroundings,
                          asked.mapper_cache_window(surroundings), own, reach);
        return copied == fresh;
    };
    BoardPinMaps board;
    const RoutingGrid grids[] = {{25, {0, 0}}, {25, {5, -10}}, {50, {0, 0}}, {20, {3, 3}}};
    for (int window = 0; window < 80; ++window) {
        // Between the windows routes are ripped up, put back and laid anew.
        for (int change = any(0, 4); change > 0; --change) {
            const auto route = static_cast<size_t>(any(0, static_cast<int>(routes.size()) - 1));
            if (any(0, 2) == 0)
                lay_route();
            else
                mapper.mapper_set_hidden(routes[route], any(0, 1) == 0, static_cast<int>(route));
        }
        // Windows within the things and beyond them; surroundings as wide as the move check's, and narrower
        // ones, beyond which things must not mark the window's edges.
        const RoutingGrid& grid = grids[any(0, 3)];
        const Point low{any(-12, 40), any(-12, 35)};
        const Box cells{low, low + Point{any(0, 24), any(0, 24)}};
        const Box surroundings =
            Box{grid.point_at(cells.low), grid.point_at(cells.high)}.grown(any(0, 1) ? 90 : any(0, 30));
        const OwnCopper own{any(1, 4), any(0, 59), any(0, 59)};
        ASSERT_TRUE(
            same_as_a_fill(mapper, board, grid, cells, any(1, 2), surroundings, own, any(0, 1) ? 13 : 20))
            << window;
    }

    // A copy of the mapper that goes its own way, as many changes on, is told apart from the first.
    Mapper copy = mapper;
    mapper.mapper_add_box(every_layer, Owner::of_pin(70), Box{{300, 300}, {340, 340}});
    copy.mapper_add_box(every_layer, Owner::of_pin(71), Box{{420, 420}, {460, 460}});
    for (Mapper* each : {&mapper, &copy, &mapper})
        EXPECT_TRUE(same_as_a_fill(*each, board, grids[0], {{0, 0}, {30, 30}}, 2, {{-100, -100}, {850, 850}},
                                   {1, 0, 1}, 13));

    // So many things on one spot that a count would pass its byte: the windows are filled as before.
    for (int thing = 0; thing < 300; ++thing)
        mapper.mapper_add_box(every_layer, Owner::of_pin(100), Box{{500, 500}, {510, 510}});
    for (const int32_t reach : {13, 14}) {
        const Box cells{{15, 15}, {25, 25}};
        EXPECT_TRUE(
            same_as_a_fill(mapper, board, grids[0], cells, 2, Box{{350, 350}, {650, 650}}, {1, 0, 1}, reach))
            << reach;
    }
}

/// Every square around a target, on its row and column too: a move is nearer exactly when it leaves fewer
/// grid steps along the two axes.
TEST(RipupDirections, TheNearerMovesAreThoseThatCutTheStepsLeft)
{
    const Point target{3, -2};
    for (int y = -5; y <= 1; ++y)
        for (int x = 0; x <= 6; ++x) {
            const Point from{x, y};
            const DirectionSet nearer = nearer_moves(from, target);
            for (int code = 0; code < direction_count; ++code) {
                const auto direction = static_cast<Direction>(code);
                EXPECT_EQ((nearer & set_of(direction)) != 0,
                          rectilinear_length(from + direction_steps[direction], target) <
                              rectilinear_length(from, target))
                    << "from (" << x << ", " << y << ") towards " << code;
            }
        }
}

TEST(RipupGrid, FollowsMostPinsAlsoBelowZeroAndBendsOntoTheOthers)
{
    const std::vector<SrPartpin> pins{{{-75, 10}}, {{125, -40}}, {{100, 100}}};
    const RoutingGrid grid = grid_alignment(pins, 50);
    EXPECT_EQ(grid.offset, (Point{25, 10}));
    EXPECT_EQ(grid.grid_end_cell({50, -16}), (Point{0, -1}));

    const EndAdjustment ends{{50, {}}, {1020, 1000}, {3000, 1990}};
    EXPECT_EQ(ends.grid_end_adjust({950, 1400}), (Point{970, 1400}));
    EXPECT_EQ(ends.grid_end_adjust({950, 1450}), (Point{950, 1450}));
    EXPECT_EQ(ends.grid_end_adjust({2600, 2050}), (Point{2600, 2040}));
    const EndAdjustment on_grid{{50, {}}, {1000, 1000}, {3000, 2000}};
    EXPECT_EQ(on_grid.grid_end_adjust({950, 1400}), (Point{950, 1400}));
}

/// The three grid lines around an off-grid end move as far as their reach and no further, and where the
/// reaches of two ends meet, the start's shift holds.
TEST(RipupGrid, ShiftsTheLinesAroundAnEndWithinTheirReach)
{
    const RoutingGrid grid{50, {}};
    const struct {
        Point start, target;
        std::vector<std::pair<Point, Point>> moved;
    } cases[] = {
        // Apart on both axes: each end's lines reach 400 along them.
        {{1020, 1000},
         {3000, 1990},
         {{{1050, 600}, {1070, 600}},
          {{1050, 550}, {1050, 550}},
          {{950, 1400}, {970, 1400}},
          {{1000, 1000}, {1020, 1000}},
          {{1100, 1000}, {1100, 1000}},
          {{900, 1000}, {900, 1000}},
          {{975, 1000}, {975, 1000}},
          {{1050, 1010}, {1070, 1010}},
          {{2600, 1950}, {2600, 1940}},
          {{3400, 2050}, {3400, 2040}},
          {{3450, 2000}, {3450, 2000}},
          {{3000, 2100}, {3000, 2100}},
          {{1000, 2000}, {1000, 2000}}}},
        // On one column: the two ends share it, and the start takes the point half way.
        {{1020, 1000},
         {1010, 1200},
         {{{1000, 1100}, {1020, 1100}},
          {{1000, 1150}, {1010, 1150}},
          {{950, 1300}, {960, 1300}},
          {{1000, 1350}, {1000, 1350}},
          {{1000, 850}, {1000, 850}}}},
        // Off the grid on both axes at once.
        {{1020, 1020},
         {3000, 3000},
         {{{1000, 1000}, {1020, 1020}},
          {{1050, 1400}, {1070, 1400}},
          {{1400, 1050}, {1400, 1070}},
          {{1400, 1400}, {1400, 1400}}}},
    };
    for (const auto& [start, target, moved] : cases) {
        const EndAdjustment ends{grid, start, target};
        for (const auto& [point, adjusted] : moved)
            EXPECT_EQ(ends.grid_end_adjust(point), adjusted)
                << start.x << ' ' << target.x << ": " << point.x << ' ' << point.y;
    }
}

/// Indexed by column and row, every grid point of the cells, and of a margin around them that the index
/// doesn't hold, is adjusted as the strips alone would adjust it: also where two ends' reaches meet, where
/// the ends share a line, on a shifted grid, and where no end is off the grid. Where a point and its
/// neighbours are said to lie beyond the shifts' reach, none of them is shifted.
TEST(RipupGrid, IndexedCellsAreAdjustedAsTheStripsSay)
{
    const struct {
        RoutingGrid grid;
        Point start, target;
        Box cells;
    } cases[] = {
        {{50, {}}, {1020, 1000}, {3000, 1990}, {{16, 8}, {66, 44}}},
        {{50, {}}, {1020, 1000}, {1010, 1200}, {{14, 14}, {26, 30}}},
        {{50, {}}, {1020, 1020}, {3000, 3000}, {{18, 18}, {62, 62}}},
        {{50, {}}, {1020, 1000}, {1210, 1030}, {{19, 19}, {25, 21}}},
        {{40, {15, -7}}, {-333, 95}, {410, -260}, {{-12, -9}, {12, 5}}},
        {{50, {}}, {1000, 1000}, {3000, 2000}, {{18, 18}, {62, 42}}},
    };
    for (const auto& [grid, start, target, cells] : cases) {
        const EndAdjustment strips{grid, start, target};
        EndAdjustment indexed = strips;
        indexed.index_cells(grid, cells);
        for (int y = cells.low.y - 3; y <= cells.high.y + 3; ++y)
            for (int x = cells.low.x - 3; x <= cells.high.x + 3; ++x) {
                const Point point = grid.point_at({x, y});
                EXPECT_EQ(indexed.grid_point_adjust({x, y}, point), strips.grid_end_adjust(point))
                    << start.x << ' ' << target.x << ": " << x << ' ' << y;
                if (!indexed.may_shift({x, y})) {
                    EXPECT_EQ(strips.grid_end_adjust(point), point)
                        << start.x << ' ' << target.x << ": " << x << ' ' << y;
                }
                // A block that none of the shifts reach keeps all nine of its grid points.
                if (!indexed.may_shift_around({x, y})) {
                    for (const Point step : direction_steps) {
                        EXPECT_EQ(strips.grid_end_adjust(grid.point_at(Point{x, y} + step)),
                                  grid.point_at(Point{x, y} + step))
                            << start.x << ' ' << target.x << ": " << x << ' ' << y;
                    }
                }
            }
    }
}

TEST(RipupWindowMarks, ATrackAttractsOnItsLayerAndClosesSharpEdgesToItsOwnNet)
{
    SrBoard board{{.count = 2}, {}};
    board.sr_add_net(1, {});
    board.sr_route_new(0, {}, {{{1, 10, {{100, 100}, {300, 100}, {500, 300}}}}, {}});
    CellMap map;
    map.cr_alloc_map({50, {}}, {{0, 0}, {1000, 1000}}, 2);
    const PassCosts costs{{.gravity_distance = 2, .gravity_strength = 5}, CostLimit::none};
    PinRows rows;
    cr_mark_window(map, board, {map, rows, costs, {.at = {0, 0}}, {.at = {1000, 1000}}}, costs,
                   {.pins = {0}});

    const auto cell = [&](int x, int y, int layer = 1) { return map[{{x, y}, layer}]; };
    EXPECT_THAT((std::array{cell(3, 2).gravity(), cell(1, 3).gravity(), cell(0, 4).gravity(),
                            cell(0, 2).gravity(), cell(7, 5).gravity(), cell(3, 2, 0).gravity()}),
                ElementsAre(3, 2, 1, 0, 2, 0));
    EXPECT_EQ(cell(2, 2).closed_edges(), set_of(south_east, north_east));
    EXPECT_EQ(cell(8, 4).closed_edges(), set_of(south, east, north, west));
    EXPECT_EQ(cell(10, 6).closed_edges(), set_of(south, west, south_east, north_west));
}

/// Upright tracks are marked a row at a time across their lines, level ones a line at a time: the same tracks
/// turned on their side leave the same gravity turned on its side.
TEST(RipupWindowMarks, AnUprightTrackAttractsAsOneTurnedOnItsSide)
{
    // On and beside the window's edges, across them, and ending within it.
    const std::vector<std::array<Point, 2>> tracks = {
        {Point{300, 100}, Point{300, 600}},  {Point{550, -300}, Point{550, 150}},
        {Point{150, 850}, Point{150, 1400}}, {Point{850, 350}, Point{850, 400}},
        {Point{900, 200}, Point{900, 800}},  {Point{100, 500}, Point{100, 700}},
        {Point{700, 0}, Point{700, 1000}},
    };
    for (const int gravity_distance : {1, 2, 3, 5}) {
        const PassCosts costs{{.gravity_distance = gravity_distance, .gravity_strength = 5}, CostLimit::none};
        PinRows rows;
        const auto marked = [&](CellMap& map, bool turned) {
            SrBoard board{{.count = 2}, {}};
            board.sr_add_net(1, {});
            for (const auto& [from, to] : tracks)
                board.sr_route_new(
                    0, {}, {{{1, 10, {turned ? transposed(from) : from, turned ? transposed(to) : to}}}, {}});
            map.cr_alloc_map({50, {}}, {{-500, -500}, {1500, 1500}}, 2);
            const SearchFrame frame{map, rows, costs, {.at = {100, 100}}, {.at = {900, 900}}};
            cr_mark_window(map, board, frame, costs, {.pins = {0}});
            return frame.cells();
        };
        CellMap upright;
        CellMap turned;
        const Box cells = marked(upright, false);
        ASSERT_EQ(marked(turned, true), cells);
        ASSERT_EQ(cells.low.x, cells.low.y);
        ASSERT_EQ(cells.high.x, cells.high.y);
        int attracted = 0;
        for (int y = cells.low.y; y <= cells.high.y; ++y)
            for (int x = cells.low.x; x <= cells.high.x; ++x) {
                const int gravity = (upright[Site{{x, y}, 1}].gravity());
                ASSERT_EQ(gravity, (turned[Site{{y, x}, 1}].gravity()))
                    << gravity_distance << ": " << x << ' ' << y;
                attracted += gravity > 0;
            }
        EXPECT_GT(attracted, 100);
    }
}

TEST(RipupWindowMarks, RaisesTheGravityOfARunAsCellByCell)
{
    Draws any{3};
    const auto any_cells = [&] {
        // With room for the last eight.
        std::vector<Cell> cells(48);
        for (Cell& cell : cells) {
            cell.close_edges(static_cast<DirectionSet>(any(0, 255)));
            cell.raise_gravity(any(0, Cell::gravity_levels - 1));
        }
        return cells;
    };
    for (int run = 0; run < 300; ++run) {
        std::vector<Cell> by_run = any_cells();
        std::vector<Cell> by_cells = by_run;
        const int first = any(0, 20);
        const int count = any(0, 20);
        const int level = any(0, Cell::gravity_levels - 1);
        Cell::raise_gravity_of_run(&by_run[first], count, level);
        for (int at = first; at < first + count; ++at)
            by_cells[at].raise_gravity(level);
        for (size_t at = 0; at < by_run.size(); ++at) {
            ASSERT_EQ(by_run[at].gravity(), by_cells[at].gravity()) << run << ": " << at;
            ASSERT_EQ(by_run[at].closed_edges(), by_cells[at].closed_edges()) << run << ": " << at;
        }
    }
}

TEST(RipupWindowMarks, ASmallWindowMarksItsCellsAsALargerOneDoes)
{
    SrBoard board{{.count = 2}, {}};
    board.sr_add_net(1, {});
    board.sr_route_new(0, {}, {{{0, 10, {{-400, 300}, {1400, 300}, {1400, 700}}}}, {}});
    board.sr_route_new(0, {}, {{{1, 10, {{-200, -200}, {1200, 1200}}}}, {}});
    board.sr_route_new(0, {}, {{{1, 10, {{-300, 1300}, {1300, -300}}}}, {}});
    const PassCosts costs{{.gravity_distance = 3, .gravity_strength = 5}, CostLimit::none};
    PinRows rows;
    const auto marked = [&](CellMap& map, Point start, Point target) {
        map.cr_alloc_map({50, {}}, {{-500, -500}, {1500, 1500}}, 2);
        const SearchFrame frame{map, rows, costs, {.at = start}, {.at = target}};
        cr_mark_window(map, board, frame, costs, {.pins = {0}});
        return frame.cells();
    };
    CellMap whole;
    CellMap part;
    marked(whole, {-500, -500}, {1500, 1500});
    const Box cells = marked(part, {200, 250}, {700, 550});
    const auto gravity = [](const CellMap& map, Point index, int layer) {
        return map[Site{index, layer}].gravity();
    };
    for (int layer = 0; layer < 2; ++layer)
        for (int y = cells.low.y; y <= cells.high.y; ++y)
            for (int x = cells.low.x; x <= cells.high.x; ++x)
                ASSERT_EQ(gravity(part, {x, y}, layer), gravity(whole, {x, y}, layer)) << x << ' ' << y;
    // The track runs on beyond the window, where it leaves nothing.
    EXPECT_GT(gravity(part, {10, 6}, 0), 0);
    EXPECT_GT(gravity(whole, {0, 6}, 0), 0);
    EXPECT_EQ(gravity(part, {0, 6}, 0), 0);
}

TEST(RipupSmoothing, MakesCornersSquareOrFortyFiveDegrees)
{
    const struct {
        Point corner, after, smoothed;
    } cases[] = {
        {{50, 0}, {100, 10}, {10, 10}},     {{50, 10}, {50, 60}, {50, 0}},
        {{50, 0}, {100, 40}, {60, 0}},      {{10, 50}, {60, 50}, {0, 50}},
        {{0, -50}, {10, -100}, {10, -10}},  {{0, 50}, {-40, 100}, {0, 60}},
        {{-50, 40}, {-100, 40}, {-40, 40}}, {{40, 50}, {40, 100}, {40, 40}},
        {{50, 50}, {10, 100}, {10, 10}},    {{50, 40}, {100, 90}, {40, 40}},
        {{50, 0}, {100, 50}, {50, 0}},
    };
    for (const auto& [corner, after, smoothed] : cases)
        EXPECT_EQ(smoothed_corner({0, 0}, corner, after), smoothed) << corner.x << ' ' << corner.y;
}

/// One routing layer, net 0 from (0, 0) to (1000, 0), and a route of a net of its own along each track.
SrBoard board_crossed_by(std::initializer_list<std::vector<Point>> tracks)
{
    SrBoard board = board_with_two_pins(1);
    board.sr_set_net_width(1, 10, NetKind::signal);
    for (int code = 2; const std::vector<Point>& points : tracks) {
        board.sr_add_net(code, {});
        board.sr_route_new(board.sr_net_index(code++), {}, {{{0, 10, points}}, {}});
    }
    return board;
}

TEST(RipupCrossing, RoutesInTheWayAreListedAsTheyAreMetNewestFirst)
{
    const RouterPassSettings pass{
        .max_violations = 3, .pitch = 50, .major_overshoot = 100, .minor_overshoot = 100};
    const PassCosts costs{pass, CostLimit::none};
    const SearchRequest request{.pins = {0, 0, 1}, .capacity = 2, .ripping_up = true};

    // One move over two tracks: they are taken in the order in which the mapper comes upon them. The window
    // cached is (-170, -170) to (1170, 170); its quadtree holds the track at 20 across the line x = 17 of a
    // node whose right child holds the one at 30, so the first comes first.
    {
        SrBoard board = board_crossed_by({{{20, -500}, {20, 500}}, {{30, -500}, {30, 500}}});
        CellMap map;
        map.cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, 1);
        PinRows rows;
        WindowKnowledge known;
        const SearchFrame frame{map, rows, costs, board.net(0).pins[0], board.net(0).pins[1]};
        const MoveChecker checker{board, known, map.grid(), frame, request, costs, 0};
        std::vector<int> met;
        board.mapper.find(
            0, Shape::of_line({0, 0}, {50, 0}, 10), [](const MapperObject&) { return true; },
            [&](const MapperObject& object) {
                if (object.owner.kind == Owner::Kind::route &&
                    std::ranges::find(met, object.owner.index) == met.end())
                    met.push_back(object.owner.index);
                return false;
            });
        ASSERT_THAT(met, ElementsAre(0, 1)); // else the board shows nothing
        // The start pin is on every layer; a move is made on one.
        const Passage passage = checker.cr_check_move({frame.start().site.index, 0}, {0, 0}, east);
        EXPECT_THAT(std::vector(passage.crossed.begin(), passage.crossed.end()), ElementsAre(0, 1));
    }
    // One track after the other: the one crossed last comes first.
    {
        SrBoard board = board_crossed_by({{{300, -500}, {300, 500}}, {{700, -500}, {700, 500}}});
        SrHost host;
        PinRows rows;
        CostRouter router{board, rows, host};
        router.map().cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, 1);
        router.cr_load_pass(pass, CostLimit::none);
        const std::optional<SearchResult> found = router.cr_search(request);
        ASSERT_TRUE(found);
        EXPECT_THAT(std::vector(found->crossed.begin(), found->crossed.end()), ElementsAre(1, 0));
    }
}

/// Two moves of one search over the same three tracks, the one at x = 40 fixed: each move crosses what the
/// request allows, whatever the move before it met. In the window's quadtree the track at 40 lies across the
/// line x = 38 of a node whose left child holds the other two, the one at 20 across its line x = 17 and the
/// one at 30 in its right child: they are met in that order.
TEST(RipupCrossing, AMoveCrossesOnlyTheRoutesThatTheRequestAllows)
{
    SrBoard board = board_crossed_by({{{20, -500}, {20, 500}}, {{30, -500}, {30, 500}}});
    board.sr_add_net(4, {});
    board.sr_route_new(board.sr_net_index(4), {}, {{{0, 10, {{40, -500}, {40, 500}}, Hold::fixed}}, {}});
    CellMap map;
    map.cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, 1);
    PinRows rows;
    const std::vector<int> none;
    const std::vector<int> second{1};
    const struct {
        int capacity;
        const std::vector<int>& excluded;
        bool rip_fixed;
        std::vector<int> crossed; // empty: the move can't be made
    } cases[] = {
        {3, none, true, {2, 0, 1}}, {3, none, false, {}},       {2, none, true, {}},
        {3, second, true, {}},      {3, none, true, {2, 0, 1}},
    };
    for (const auto& [capacity, excluded, rip_fixed, crossed] : cases) {
        const RouterPassSettings pass{
            .pitch = 50, .major_overshoot = 100, .minor_overshoot = 100, .rip_fixed_routes = rip_fixed};
        const PassCosts costs{pass, CostLimit::none};
        const SearchRequest request{
            .pins = {0, 0, 1}, .capacity = capacity, .excluded = excluded, .ripping_up = true};
        WindowKnowledge known;
        const SearchFrame frame{map, rows, costs, board.net(0).pins[0], board.net(0).pins[1]};
        const MoveChecker checker{board, known, map.grid(), frame, request, costs, 0};
        for (const Point from : {Point{0, 50}, Point{0, -50}}) {
            const Passage passage = checker.cr_check_move({*map.grid().index_of(from), 0}, from, east);
            EXPECT_EQ(passage.possible, !crossed.empty()) << capacity << ' ' << rip_fixed << ' ' << from.y;
            if (passage.possible) {
                EXPECT_EQ(std::vector(passage.crossed.begin(), passage.crossed.end()), crossed) << from.y;
            }
        }
    }
}

/// Where a move may not neck, its hits are taken as the window's squares hold them. The routes that it
/// crosses must still come in the mapper's order, each by the first of its segments that the mapper meets,
/// which a move that may neck takes in turn. Bent routes of three segments each lie across one another, so
/// that a route's segments lie apart in that order.
TEST(RipupCrossing, TheRoutesCrossedComeInTheMappersOrderWhereTheMoveMayNotNeck)
{
    SrBoard board = board_with_two_pins(1);
    board.sr_set_net_width(1, 10, NetKind::signal);
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> across(-300, 1300);
    std::uniform_int_distribution<int32_t> up(-300, 300);
    for (int code = 2; code < 10; ++code) {
        board.sr_add_net(code, {});
        std::vector<Point> points;
        for (int k = 0; k < 4; ++k)
            points.push_back({across(random), up(random)});
        board.sr_route_new(board.sr_net_index(code), {}, {{{0, 10, points}}, {}});
    }
    CellMap map;
    map.cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, 1);
    PinRows rows;
    const SearchRequest request{.pins = {0, 0, 1}, .capacity = 3, .ripping_up = true};
    const auto passages = [&](uint8_t necking) {
        const RouterPassSettings pass{
            .pitch = 50, .major_overshoot = 100, .minor_overshoot = 100, .neck_and_bend = necking};
        const PassCosts costs{pass, CostLimit::none};
        WindowKnowledge known;
        const SearchFrame frame{map, rows, costs, board.net(0).pins[0], board.net(0).pins[1]};
        const MoveChecker checker{board, known, map.grid(), frame, request, costs, 4};
        const MoveChecker worker{checker, frame, request};
        std::vector<std::pair<bool, std::vector<int>>> found;
        for (int32_t x = -200; x <= 1200; x += 50)
            for (int32_t y = -200; y <= 200; y += 50)
                for (const Direction direction : {east, north, north_east}) {
                    const Point from{x, y};
                    const Passage passage =
                        checker.cr_check_move({*map.grid().index_of(from), 0}, from, direction);
                    found.emplace_back(passage.possible,
                                       std::vector<int>(passage.crossed.begin(), passage.crossed.end()));
                    // A worker asks only within the window cached.
                    if (const std::optional<Passage> ahead =
                            worker.ask_within_window(0, from, from + checker.pitch_step(direction))) {
                        EXPECT_TRUE(ahead->possible == passage.possible &&
                                    std::ranges::equal(ahead->crossed, passage.crossed))
                            << x << ' ' << y << ' ' << direction;
                    }
                }
        return found;
    };
    const auto without_necking = passages(0);
    EXPECT_EQ(without_necking, passages(RouterPassSettings::allow_necking));
    // Else the board shows nothing.
    EXPECT_GT(
        std::ranges::count_if(without_necking, [](const auto& found) { return found.second.size() > 1; }),
        20);
}

/// With necking allowed, a move takes what it meets in the mapper's order: a track of another net met first
/// refuses it, and a pad met first has the move checked again at the necked width, which then decides. The
/// pad lies 13 thou to one side of the move and the track's edge 13 or 10 to the other, so that at the net's
/// width both are too near and at the necked width only the nearer track is. Which comes first depends on
/// where they lie in the window: a pad wholly left of its middle comes first, and one across the middle
/// comes before or after the track by the halves above and below that they lie in. The workers answer as
/// the search does.
TEST(RipupMoveCheck, TakesWhatAMoveMeetsInTurnWhenItMayNeck)
{
    const RouterPassSettings pass{.pitch = 50,
                                  .major_overshoot = 100,
                                  .minor_overshoot = 100,
                                  .neck_and_bend = RouterPassSettings::allow_necking};
    const PassCosts costs{pass, CostLimit::none};
    const SearchRequest request{.pins = {0, 0, 1}};
    std::set<bool> orders;
    for (const int32_t at : {400, 475})
        for (const int side : {1, -1})
            for (const int32_t track_edge : {-13, -10}) {
                const Point from{at, 0};
                const Point to{at + 50, 0};
                SrBoard board = board_with_two_pins(1);
                board.sr_set_net_width(1, 10, NetKind::signal);
                board.mapper.mapper_set_clearance(10);
                const int pinstack = board.sr_new_pinstack();
                board.sr_set_pinstack_shape(pinstack, every_layer, Box{}.grown(20));
                board.sr_add_partpin(pinstack, 2, {at + 25, 33 * side});
                board.sr_add_net(2, {});
                const int32_t y = (track_edge - Shape::reach_of_line(10)) * side;
                board.sr_route_new(board.sr_net_index(2), {}, {{{0, 10, {{300, y}, {550, y}}}}, {}});
                // The grid runs through the move's ends, so that the search meets the move, pin maps and all.
                CellMap map;
                map.cr_alloc_map({50, {at % 50, 0}}, {{-500, -500}, {1500, 500}}, 1);
                const std::optional<Point> cell = map.grid().index_of(from);
                ASSERT_TRUE(cell) << at;
                PinRows rows;
                WindowKnowledge known;
                const SearchFrame frame{map, rows, costs, board.net(0).pins[0], board.net(0).pins[1]};
                const MoveChecker checker{board, known, map.grid(), frame, request, costs, 2};
                ASSERT_TRUE(known.has_pin_maps());
                // What the mapper meets first at the net's width, the connection's own pads aside.
                std::optional<Owner::Kind> first;
                board.mapper.find(
                    0, Shape::of_line(from, to, 10),
                    [](const MapperObject& object) { return object.owner.index > 1 || object.owner.net > 0; },
                    [&](const MapperObject& object) {
                        first = object.owner.kind;
                        return true;
                    });
                ASSERT_TRUE(first);
                orders.insert(*first == Owner::Kind::pin);
                const bool necks = *first == Owner::Kind::pin && track_edge == -13;
                const Passage passage = checker.cr_check_move({*cell, 0}, from, east);
                EXPECT_EQ(std::pair(passage.possible, passage.necked), std::pair(necks, necks))
                    << at << ' ' << side << ' ' << track_edge;
                const MoveChecker worker{checker, frame, request};
                const std::optional<Passage> ahead = worker.ask_within_window(0, from, to);
                ASSERT_TRUE(ahead);
                EXPECT_EQ(std::pair(ahead->possible, ahead->necked), std::pair(necks, necks))
                    << at << ' ' << side << ' ' << track_edge;
            }
    // Both orders were met.
    EXPECT_THAT(orders, SizeIs(2));
}

/// A router keeps its buffers from one search to the next, and each search finds what a fresh router would.
TEST(RipupSearch, ARouterFindsForEachSearchWhatAFreshOneWould)
{
    const RouterPassSettings pass{.direction_change_cost = 2,
                                  .max_violations = 3,
                                  .pitch = 50,
                                  .major_overshoot = 300,
                                  .minor_overshoot = 300};
    const SearchRequest requests[] = {
        {.pins = {0, 0, 1}, .estimate = true},
        {.pins = {0, 0, 1}, .capacity = 2, .ripping_up = true},
        {.pins = {0, 0, 1}, .capacity = 1, .ripping_up = true, .estimate = true},
        {.pins = {0, 0, 1}},
    };
    const auto board = [] { return board_crossed_by({{{300, -500}, {300, 50}}, {{700, -50}, {700, 500}}}); };
    // The points of the tracks, and the routes crossed.
    using Found = std::pair<std::vector<std::vector<Point>>, std::vector<int>>;
    const auto routed = [&](CostRouter& router, const SearchRequest& request) {
        Found found;
        if (const std::optional<SearchResult> result = router.cr_search(request)) {
            for (const SrTrack& track : result->copper.tracks)
                found.first.push_back(track.points);
            found.second.assign(result->crossed.begin(), result->crossed.end());
        }
        return found;
    };
    const auto set_up = [&](CostRouter& router) {
        router.map().cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, 1);
        router.cr_load_pass(pass, CostLimit::none);
    };

    SrBoard reused_board = board();
    SrHost host;
    PinRows rows;
    CostRouter reused{reused_board, rows, host};
    set_up(reused);
    for (const SearchRequest& request : requests) {
        SrBoard fresh_board = board();
        CostRouter fresh{fresh_board, rows, host};
        set_up(fresh);
        const Found expected = routed(fresh, request);
        EXPECT_FALSE(expected.first.empty()) << request.capacity;
        EXPECT_EQ(routed(reused, request), expected) << request.capacity;
    }
}

/// A search whose pin maps can't be had asks the mapper instead and finds the same path; so does one for
/// whose maps only the board's counts can't be had.
TEST(RipupSearch, WithoutItsPinMapsASearchFindsTheSamePath)
{
    const RouterPassSettings pass{
        .direction_change_cost = 2, .pitch = 50, .major_overshoot = 300, .minor_overshoot = 300};
    const SearchRequest request{.pins = {0, 0, 1}, .capacity = 1, .ripping_up = true, .estimate = true};
    const auto routed = [&](bool with_workers) {
        SrBoard board = board_crossed_by({{{300, -500}, {300, 50}}, {{700, -50}, {700, 500}}});
        board.add_obstacle({{{0, 10, {{500, -40}, {500, 40}}}}, {}});
        board.map_obstacles();
        board.mapper.mapper_set_clearance(10);
        SrHost host;
        PinRows rows;
        CostRouter router{board, rows, host};
        router.cr_work_ahead(with_workers ? MovesAhead::Mode::lockstep : MovesAhead::Mode::off, 1);
        router.map().cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, 1);
        router.cr_load_pass(pass, CostLimit::none);
        std::vector<std::vector<Point>> points;
        if (const std::optional<SearchResult> result = router.cr_search(request))
            for (const SrTrack& track : result->copper.tracks)
                points.push_back(track.points);
        return points;
    };
    const std::vector<std::vector<Point>> expected = routed(false);
    ASSERT_FALSE(expected.empty());
    // The window's maps, the board's maps and the board's counts are asked for in turn.
    for (const int failing : {1, 2, 3})
        for (const bool with_workers : {false, true}) {
            sr_fail_allocation(Checkpoint::window_pin_maps, failing);
            EXPECT_EQ(routed(with_workers), expected) << failing << ' ' << with_workers;
            EXPECT_FALSE(sr_allocation_failure_pending()) << failing;
            sr_fail_allocation(Checkpoint::elsewhere);
        }
}

/// The worker's look at a move, where the window cache covers it, is what the search would find itself; and
/// what the worker found stands in for the mapper when the search takes it.
TEST(RipupAhead, TheWorkersAnswerForAMoveIsTheSearchsOwn)
{
    // Tracks to cross, one of them fixed, a pad to neck past, and room beyond the window's cache.
    SrBoard board = board_crossed_by({{{300, -500}, {300, 500}}, {{520, -300}, {580, 300}}});
    board.sr_add_net(4, {});
    board.sr_route_new(board.sr_net_index(4), {}, {{{0, 10, {{700, -500}, {700, 500}}, Hold::fixed}}, {}});
    board.add_obstacle({{{0, 10, {{850, 40}, {850, 60}}}}, {}});
    board.map_obstacles();
    board.mapper.mapper_set_clearance(10);
    CellMap map;
    map.cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, 1);
    PinRows rows;
    const auto as_tuple = [](const Passage& passage) {
        return std::tuple{passage.possible, passage.necked, passage.along_own_copper,
                          std::vector(passage.crossed.begin(), passage.crossed.end())};
    };
    const struct {
        int capacity;
        int neck_and_bend;
        int32_t necked_width;
    } cases[] = {{0, 0, 0}, {2, 0, 0}, {1, RouterPassSettings::allow_necking, 6}, {3, 0, 0}};
    for (const auto& [capacity, neck_and_bend, necked_width] : cases) {
        const RouterPassSettings pass{.pitch = 50,
                                      .major_overshoot = 100,
                                      .minor_overshoot = 100,
                                      .rip_fixed_routes = capacity == 3,
                                      .neck_and_bend = neck_and_bend};
        const PassCosts costs{pass, CostLimit::none};
        const SearchRequest request{.pins = {0, 0, 1}, .capacity = capacity, .ripping_up = true};
        WindowKnowledge known;
        const SearchFrame frame{map, rows, costs, board.net(0).pins[0], board.net(0).pins[1]};
        const MoveChecker checker{board, known, map.grid(), frame, request, costs, necked_width};
        const MoveChecker worker{checker, frame, request};
        int asked = 0;
        int answered = 0;
        std::set<std::vector<int>> crossings;
        for (int y = frame.cells().low.y + 1; y < frame.cells().high.y; ++y)
            for (int x = frame.cells().low.x + 1; x < frame.cells().high.x; ++x)
                for (int each = 0; each < direction_count; ++each) {
                    const auto direction = static_cast<Direction>(each);
                    const Site site{{x, y}, 0};
                    const Point from = frame.grid_point(site.index);
                    const Point to = from + checker.pitch_step(direction);
                    if (worker.settled_by_pin_maps(site, true, direction))
                        continue;
                    ++asked;
                    const Passage own = checker.cr_check_move(site, from, to, true, direction);
                    const std::optional<Passage> ahead = worker.ask_within_window(0, from, to);
                    if (!ahead)
                        continue;
                    ++answered;
                    crossings.insert(std::get<3>(as_tuple(own)));
                    ASSERT_EQ(as_tuple(*ahead), as_tuple(own))
                        << capacity << ": " << x << ' ' << y << ' ' << each;
                    MoveAnswers answers;
                    answers.learn(direction, *ahead);
                    ASSERT_TRUE(answers.knows(direction));
                    EXPECT_EQ(as_tuple(checker.cr_check_move(site, from, to, true, direction, &answers)),
                              as_tuple(own));
                }
        // The cache covers the moves of the window, and the cases meet what they are for.
        EXPECT_EQ(answered, asked) << capacity;
        EXPECT_GT(asked, 0) << capacity;
        if (capacity > 0) {
            EXPECT_GT(crossings.size(), 1) << capacity;
        }
    }
}

/// Work handed out between searches is done however long the workers have slept before and after it, or at
/// once, when the caller waits before any worker has come to it; what it fails with comes back either way.
TEST(RipupAhead, WorkAsideIsDoneAfterTheWorkersSleepAndItsFailureComesBack)
{
    MovesAhead ahead{MovesAhead::Mode::on, 2};
    int done = 0;
    // Long enough for the workers to stop looking and sleep: after the work, and before the next.
    const auto sleep = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    for (const bool waits_at_once : {false, true})
        for (int round = 0; round < 3; ++round) {
            ahead.run_aside([&] { ++done; });
            if (!waits_at_once)
                sleep();
            EXPECT_EQ(ahead.wait_aside(), nullptr);
            if (!waits_at_once)
                sleep();
        }
    EXPECT_EQ(done, 6);
    for (const bool waits_at_once : {false, true}) {
        ahead.run_aside([] { throw std::bad_alloc(); });
        if (!waits_at_once)
            sleep();
        const std::exception_ptr failure = ahead.wait_aside();
        ASSERT_NE(failure, nullptr);
        EXPECT_THROW(std::rethrow_exception(failure), std::bad_alloc);
        EXPECT_EQ(ahead.wait_aside(), nullptr);
    }
}

/// With one worker or several, whether every move waits for its answers or takes what is ready, each search
/// finds what it finds alone: on one layer and on two, with crossings, necking, vias and a power net's square
/// moves.
TEST(RipupAhead, ASearchFindsTheSamePathWithWorkersAsWithout)
{
    const RouterPassSettings pass{.direction_change_cost = 2,
                                  .via_cost = 50,
                                  .max_violations = 3,
                                  .pitch = 50,
                                  .major_overshoot = 300,
                                  .minor_overshoot = 300,
                                  .neck_and_bend = RouterPassSettings::allow_necking};
    const SearchRequest requests[] = {
        {.pins = {0, 0, 1}, .estimate = true},
        {.pins = {0, 0, 1}, .capacity = 2, .ripping_up = true},
        {.pins = {0, 0, 1}, .capacity = 1, .ripping_up = true, .estimate = true},
        {.pins = {0, 0, 1}},
    };
    const auto board = [](int layers, NetKind kind) {
        SrBoard made = board_with_two_pins(layers);
        made.sr_set_net_width(1, 10, kind);
        for (int code = 2; const std::vector<Point>& points :
                           {std::vector<Point>{{300, -500}, {300, 50}}, {{700, -50}, {700, 500}}}) {
            made.sr_add_net(code, {});
            made.sr_route_new(made.sr_net_index(code++), {}, {{{0, 10, points}}, {}});
        }
        made.add_obstacle({{{layers - 1, 10, {{500, -200}, {500, 200}}}}, {}});
        made.map_obstacles();
        made.mapper.mapper_set_clearance(10);
        return made;
    };
    using Found =
        std::tuple<std::vector<std::pair<int, std::vector<Point>>>, std::vector<Point>, std::vector<int>>;
    const auto routed = [&](int layers, NetKind kind, MovesAhead::Mode mode, int workers = 1) {
        SrBoard routing = board(layers, kind);
        SrHost host;
        PinRows rows;
        CostRouter router{routing, rows, host};
        router.cr_work_ahead(mode, workers);
        router.map().cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, layers);
        router.cr_load_pass(pass, CostLimit::none);
        router.cr_set_necked_width(6);
        std::vector<Found> found;
        // Each request twice: the second search starts from what the first one's window learnt.
        for (int round = 0; round < 2; ++round)
            for (const SearchRequest& request : requests) {
                Found& one = found.emplace_back();
                if (const std::optional<SearchResult> result = router.cr_search(request)) {
                    for (const SrTrack& track : result->copper.tracks)
                        std::get<0>(one).emplace_back(track.layer, track.points);
                    for (const SrVia& via : result->copper.vias)
                        std::get<1>(one).push_back(via.at);
                    std::get<2>(one).assign(result->crossed.begin(), result->crossed.end());
                }
            }
        return found;
    };
    for (const auto& [layers, kind] :
         {std::pair{1, NetKind::signal}, {2, NetKind::signal}, {2, NetKind::power}}) {
        const std::vector<Found> alone = routed(layers, kind, MovesAhead::Mode::off);
        EXPECT_FALSE(std::get<0>(alone.front()).empty()) << layers;
        for (const int workers : {1, 3}) {
            EXPECT_EQ(routed(layers, kind, MovesAhead::Mode::lockstep, workers), alone) << layers << workers;
            EXPECT_EQ(routed(layers, kind, MovesAhead::Mode::on, workers), alone) << layers << workers;
        }
    }
}

/// A search keeps to its window: it finds the way along the window's edge, and none beyond it.
TEST(RipupSearch, APathRunsAlongTheWindowsEdgeButNeverBeyond)
{
    const RouterPassSettings pass{.pitch = 50, .major_overshoot = 100, .minor_overshoot = 100};
    for (const int32_t wall_end : {40, 90}) {
        // A wall that no search may cross, with a route to cross beside it, so that the checks ask the
        // mapper.
        SrBoard board = board_crossed_by({{{700, -500}, {700, 500}}});
        board.add_obstacle({{{0, 10, {{500, -500}, {500, wall_end}}}}, {}});
        board.map_obstacles();
        board.mapper.mapper_set_clearance(10);
        SrHost host;
        PinRows rows;
        CostRouter router{board, rows, host};
        router.map().cr_alloc_map({50, {}}, {{-500, -500}, {1500, 500}}, 1);
        router.cr_load_pass(pass, CostLimit::none);
        const std::optional<SearchResult> found =
            router.cr_search({.pins = {0, 0, 1}, .capacity = 1, .ripping_up = true});
        // The search clears what it opened or closed in its window, and no cell beyond it was ever touched.
        for (int y = -10; y <= 10; ++y)
            for (int x = -10; x <= 30; ++x) {
                const Cell cell = router.map()[Site{{x, y}, 0}];
                ASSERT_FALSE(cell.is_open() || cell.is_closed()) << wall_end << ": " << x << ' ' << y;
            }
        if (wall_end > 50) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        int32_t highest = 0;
        for (const SrTrack& track : found->copper.tracks)
            for (const Point point : track.points)
                highest = std::max(highest, point.y);
        EXPECT_EQ(highest, 100);
    }
}

TEST(RipupCrossing, AViaStandsOnlyWhereBothLayersPutItsCell)
{
    // From the bottom to the top along a grid line beside the gap between two top pads, with room for the
    // change of layer only at x = 900. There the steering moves the line on the top layer, not on the bottom.
    SrBoard board{{.count = 2}, {}};
    const auto add_pin = [&](Point at, int layer, Box pad) {
        const int pinstack = board.sr_new_pinstack();
        board.sr_set_pinstack_shape(pinstack, layer, pad);
        board.sr_add_partpin(pinstack, 1, at);
        return board.partpins().size() - 1;
    };
    const std::array ends{static_cast<int>(add_pin({0, 50}, 1, Box{}.grown(10))),
                          static_cast<int>(add_pin({2000, 50}, 0, Box{}.grown(10)))};
    add_pin({1000, 100}, 0, {{-20, -40}, {20, 40}});
    add_pin({1000, -100}, 0, {{-20, -40}, {20, 40}});
    board.sr_add_net(1, ends);
    board.sr_set_net_width(1, 10, NetKind::signal);
    board.add_obstacle(
        {{{0, 2000, {{-145, -3000}, {-145, 3000}}}, {1, 2000, {{1945, -3000}, {1945, 3000}}}}, {}});
    board.map_obstacles();
    board.mapper.mapper_set_clearance(10);

    SrHost host;
    PinRows rows;
    CostRouter router{board, rows, host};
    router.map().cr_alloc_map({50, {}}, {{-500, -1000}, {2500, 1000}}, 2);
    rows.sr_pinrow_setup(board, router.map().grid(), {{-500, -1000}, {2500, 1000}}, {10, 10}, {0, 10});
    ASSERT_EQ(rows.sr_pinrow_snap({900, 50}, 0).effect, SteeredPoint::Effect::moved);
    router.cr_load_pass(
        {.via_cost = 1, .max_route_cost = 1000, .pitch = 50, .major_overshoot = 300, .minor_overshoot = 300},
        CostLimit::none);
    const std::optional<SearchResult> found = router.cr_search({.pins = {0, 0, 1}, .estimate = true});

    ASSERT_TRUE(found);
    ASSERT_THAT(found->copper.vias, SizeIs(1));
    const Point via = found->copper.vias[0].at;
    EXPECT_EQ(via.x, 900);
    for (const int layer : {0, 1})
        EXPECT_TRUE(std::ranges::any_of(found->copper.tracks,
                                        [&](const SrTrack& track) {
                                            return track.layer == layer && (track.points.front() == via ||
                                                                            track.points.back() == via);
                                        }))
            << layer << ": " << via.x << ' ' << via.y;
}

TEST(RipupCosts, ARouteIsChargedForViasTurnsWrongWaysDiagonalsNeckingAndDetours)
{
    const RouterPassSettings pass{.direction_change_cost = 100,
                                  .away_cost = 1000,
                                  .wrong_way_cost = 10'000,
                                  .diagonal_cost = 100'000,
                                  .via_cost = 1'000'000,
                                  .pitch = 50};
    const Copper route{{{0, 12, {{0, 0}, {0, -100}, {200, -100}}}, {1, 8, {{200, -100}, {300, 0}}}}, {{}}};
    EXPECT_EQ(route_cost(route, pass), 1'222'100 + 2 + 4 + 2 * 6);
}

TEST(RipupCosts, APassBearsMoreFailuresTheMoreItHasRouted)
{
    EXPECT_FALSE(should_stop_early(0, 4, 40));
    EXPECT_TRUE(should_stop_early(5, 5, 40));
    EXPECT_FALSE(should_stop_early(10, 5, 40));
}

} // namespace
} // namespace tessel::ripup
