/*
 * Routes small boards with the grid router's passes and compares the tracks, vias and remaining
 * route list with expected results. connect adds a pad for each end and an unrouted entry,
 * numbering nets from 1 in call order; route runs the passes over the same design, and laid and
 * track pick out the copper of one net. Listener records status lines and can ask for a stop.
 * Routed connections leave design.routes, so what stays there was refused or not tried.
 */
#include "routing/grid_router/passes.h"

#include "routing/grid_router/clearance_probe.h"
#include "support/board_builder.h"
#include "support/shipped_font.h"

#include <gmock/gmock.h>

namespace tessel::grid_router {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Points = std::vector<Point>;

class Listener : public Progress {
public:
    void status(std::string_view text) override { lines.emplace_back(text); }
    bool stop_requested() override { return stop; }

    std::vector<std::string> lines;
    bool stop = false;
};

class GridRouting : public testing::Test {
protected:
    // The returned reference points into the route list, so use it before the next connect adds to
    // that list.
    RouteEntry& connect(Point a, Point b, int layer_a = drilled_layer, int layer_b = drilled_layer)
    {
        const PadStyle pad{ItemKind::round_pad, 1};
        design.layers[layer_a].push_back(make_pad(pad.kind, pad.size_index, a));
        design.layers[layer_b].push_back(make_pad(pad.kind, pad.size_index, b));
        return design.routes.emplace_back(RouteEntry{
            .a = {a, layer_a, pad}, .b = {b, layer_b, pad}, .size_index = 1, .net_code = ++last_net});
    }

    void obstacle(Point at) { design.layers[drilled_layer].push_back(make_pad(ItemKind::round_pad, 1, at)); }

    RoutingEnd route(const RoutingRequest& request = {})
    {
        return ar_route_passes(Board::of(design), request, listener);
    }

    // The pads that connect adds are given no net code, so filtering by net leaves what the router
    // laid.
    ItemList laid(int layer, int net_code = 1) const
    {
        ItemList list = design.layers[layer];
        std::erase_if(list, [&](const Item& item) { return item.net_code != net_code; });
        return list;
    }

    // Gives no points unless the net has exactly one item on the layer, so a track laid in pieces
    // fails the comparison.
    Points track(int layer) const { return laid(layer).size() == 1 ? laid(layer)[0].points : Points{}; }

    Design design = BoardBuilder{}.profile({1000, 1000}, {4000, 3000}).design();
    AutorouterSettings& settings = design.parameters.autorouter;
    Listener listener;
    int last_net = 0;
};

TEST_F(GridRouting, PowerPassesTakeOnlyPowerAndJogRoundAPad)
{
    connect({1500, 2000}, {2500, 2000}).power = true;
    connect({1500, 2500}, {2500, 2500});
    obstacle({2000, 2000});
    route({.passes = {.power = true}});
    // The jog drops one grid step of 50 to pass the pad at (2000, 2000).
    EXPECT_EQ(track(top_layer), (Points{{1500, 2000}, {1500, 1950}, {2500, 1950}, {2500, 2000}}));
    EXPECT_TRUE(laid(top_layer).at(0).fixed);
    EXPECT_EQ(design.routes.size(), 1);
    EXPECT_THAT(listener.lines, Contains("Power   router      1 Done      0 Refused"));
}

TEST_F(GridRouting, MemoryPassDodgesInTheMiddleOfEachGapAndRefusesCorners)
{
    connect({1500, 2000}, {2500, 2000});
    connect({3000, 1500}, {3500, 2500});
    obstacle({2000, 2000});
    route({.passes = {.memory = true}});
    // The dodge is complete at x 1750 and ends from x 2250, halfway between the pads at 1500, 2000
    // and 2500.
    EXPECT_EQ(track(top_layer),
              (Points{{1500, 2000}, {1700, 2000}, {1750, 2050}, {2250, 2050}, {2300, 2000}, {2500, 2000}}));
    EXPECT_EQ(listener.lines.back(), "Memory  router      1 Done      1 Refused");
}

TEST_F(GridRouting, CornerPassUsesOneViaOrElseTwo)
{
    connect({1500, 1500}, {2500, 2500});
    connect({3000, 1500}, {3800, 2500}, top_layer, top_layer);
    route({.passes = {.orthog1 = true}});
    EXPECT_EQ(track(bottom_layer), (Points{{1500, 1500}, {1500, 2500}}));
    EXPECT_EQ(track(top_layer), (Points{{1500, 2500}, {2500, 2500}}));
    EXPECT_THAT(laid(drilled_layer), ElementsAre(make_via({1500, 2500}, 1)));
    // Both ends are on the top layer, which runs horizontally, so the vertical part needs a via at
    // each end; x 3400 is halfway between 3000 and 3800.
    EXPECT_THAT(laid(drilled_layer, 2), ElementsAre(make_via({3400, 1500}, 2), make_via({3400, 2500}, 2)));
}

TEST_F(GridRouting, CostSearchPassesUnderAWallAndEndsExactlyOnOffGridPads)
{
    connect({1510, 2020}, {2485, 1990}, top_layer, top_layer);
    // The wall spans the profile from 1000 to 3000, which leaves no way round it on the top layer.
    design.layers[top_layer].push_back(make_track(1, {{2000, 1000}, {2000, 3000}}));
    route({.passes = {.orthog2 = true}});
    const ItemList top = laid(top_layer);
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(laid(drilled_layer).size(), 2);
    // From (1510, 2020) a diagonal of 20 by 20 reaches the grid row at (1530, 2000).
    EXPECT_THAT(top[0].points, Contains(Point{1530, 2000}));
    EXPECT_EQ(top[0].points.front(), (Point{1510, 2020}));
    EXPECT_EQ(top[1].points.back(), (Point{2485, 1990}));
}

TEST_F(GridRouting, OneLayerGetsNoViasAndGoesRoundCopperText)
{
    use_shipped_font();
    // One layer in both roles leaves no other layer to change to.
    settings.horizontal_layer = settings.vertical_layer = bottom_layer;
    connect({1500, 2000}, {2800, 2100}, bottom_layer, bottom_layer);
    const Item text = make_text(1, {2000, 1900}, 300, 0, "H");
    design.layers[bottom_layer].push_back(text);
    route();
    EXPECT_TRUE(design.routes.empty());
    EXPECT_TRUE(laid(drilled_layer).empty());
    EXPECT_FALSE(come_within(laid(bottom_layer), {text}, design.parameters.sizes, settings.min_clearance));
}

TEST_F(GridRouting, SilkTextDoesNotKeepViasAway)
{
    use_shipped_font();
    design.parameters.planes[5] = plane_silk_screen;
    design.layers[5].push_back(make_text(1, {1400, 2400}, 300, 0, "H"));
    connect({1500, 1500}, {2500, 2500});
    route();
    // The via lands on the same corner as it does with no text on the board.
    EXPECT_THAT(laid(drilled_layer), ElementsAre(make_via({1500, 2500}, 1)));
}

TEST_F(GridRouting, EndsThatCannotBeReachedStayUnrouted)
{
    connect({1500, 1500}, {2500, 1500}, drilled_layer, 4);
    connect({1500, 2000}, {9000, 2000});
    connect({1500, 2500}, {2500, 2500}, 4, drilled_layer).power = true;
    // Layer 4 is not a routing layer here, and x 9000 is outside the profile. Comparing whole
    // designs shows that refused connections leave nothing behind.
    const Design before = design;
    EXPECT_EQ(route(), RoutingEnd::finished);
    EXPECT_EQ(design, before);
}

TEST_F(GridRouting, TheLastPieceToAnOffGridPadKeepsTheClearanceToo)
{
    design.parameters.sizes[1].round_pad = 10;
    settings.resolution = 100;
    connect({1500, 2000}, {2540, 2040});
    // Centres 22 apart and diameters of 10 leave a gap of 12 between the two pads.
    const Item neighbour = make_pad(ItemKind::round_pad, 1, {2562, 2040});
    design.layers[drilled_layer].push_back(neighbour);
    route();
    EXPECT_EQ(design.routes.size(), 1);
    EXPECT_FALSE(come_within(laid(top_layer), {neighbour}, design.parameters.sizes, settings.min_clearance));
}

TEST_F(GridRouting, NoTimeStopsOnlyTheLongSearch)
{
    // The first connection is 500 long and still gets routed; the second, 2800 long, runs out of
    // time.
    settings.time_limit = 0;
    connect({1200, 1500}, {1700, 1500});
    connect({1100, 2000}, {3900, 2000});
    route({.passes = {.orthog2 = true}});
    ASSERT_EQ(design.routes.size(), 1);
    EXPECT_EQ(design.routes[0].net_code, 2);
}

TEST_F(GridRouting, WindowAndStopLeaveTheRestInTheList)
{
    connect({1500, 1500}, {3500, 1500});
    connect({1500, 2000}, {2500, 2000});
    connect({1500, 2500}, {2500, 2500});
    // Net 1 ends at x 3500, outside the window. The callback asks for a stop once net 2 is laid,
    // so net 3 stays in the list too.
    const RoutingEnd end = route({.window = Box{{1200, 1200}, {2800, 2800}},
                                  .on_routed = [&](auto&, auto&) { listener.stop = true; }});
    EXPECT_EQ(ar_routing_report(end, design.routes), "Autorouter aborted.  2 Routes remaining.");
    EXPECT_EQ(laid(top_layer, 2).size(), 1);
}

TEST_F(GridRouting, RefusesAGridThatCannotBeMade)
{
    settings.resolution = 0;
    EXPECT_EQ(route(), RoutingEnd::no_resolution);
    // Steps of 5 make at least 600 by 400 cells on this board, above the grid's limit of 65529.
    settings.resolution = 5;
    EXPECT_EQ(route(), RoutingEnd::area_too_large);
}

} // namespace
} // namespace tessel::grid_router
