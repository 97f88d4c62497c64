// What the tests of the rip-up router share: boards, a run, and the artwork checker as the judge.
#pragma once

#include "layout/checks/check_fixture.h"
#include "layout/checks/connectivity_check.h"
#include "layout/digitiser/part_pads.h"
#include "platform/text.h"
#include "routing/ripup/routing_run.h"

#include <gmock/gmock.h>

#include <random>

namespace tessel::ripup {

inline BoardBuilder empty_board(Point far_corner = {2500, 2000})
{
    return BoardBuilder{}.profile({500, 500}, far_corner);
}

/// Net 1 between two drilled pins.
inline BoardBuilder two_pins(Point a, Point b)
{
    return empty_board().part("J1", "PIN", a).part("J2", "PIN", b).net("", {"J1.1", "J2.1"});
}

/// Four chips, wired pin to pin in a shuffled order, with their corner pins on two power nets.
inline BoardBuilder tangled_chips(unsigned seed, int first_plane = 0)
{
    BoardBuilder board = empty_board({1800, 1700});
    std::vector<std::string> pins;
    for (int chip = 0; chip < 4; ++chip) {
        board.part(strprintf("IC%d", chip + 1), "DIL8", {700 + chip % 2 * 600, 700 + chip / 2 * 500});
        for (const int pin : {1, 2, 3, 5, 6, 7})
            pins.push_back(strprintf("IC%d.%d", chip + 1, pin));
    }
    std::mt19937 random{seed};
    for (size_t left = pins.size(); left > 1; --left)
        std::swap(pins[left - 1], pins[random() % left]);
    for (size_t i = 0; i < pins.size(); i += 3)
        board.net("", {pins[i], pins[i + 1], pins[i + 2]});
    board.power_net("GND", {"IC1.4", "IC2.4", "IC3.4", "IC4.4"}, first_plane);
    return board.power_net("VCC", {"IC1.8", "IC2.8", "IC3.8", "IC4.8"}, first_plane ? first_plane + 1 : 0);
}

inline void enable_only(RouterParameters& router, std::initializer_list<RouterStep> steps)
{
    for (RouterStepSettings& step : router.steps)
        step.enabled = false;
    for (const RouterStep step : steps)
        router.step(step).enabled = true;
}

template <typename Change>
void for_all_passes(RouterParameters& router, Change change)
{
    for (std::vector<RouterPassSettings>& passes : router.pass_records)
        std::ranges::for_each(passes, change);
}

/// The design with its pads digitised and the router's results in place.
inline Design routed(Design design, SrHost&& host = {}, SrWorkers workers = {})
{
    Progress unseen;
    dig_partpads(design, unseen);
    const Result<RoutingResults> results = route_design(design, host, workers);
    EXPECT_TRUE(results) << results.reason();
    if (results) {
        design.layers = results->layers;
        design.routes = results->unrouted;
        design.parameters.sizes = results->sizes;
    }
    return design;
}

/// Empty when the checker finds no gap and no short, and nothing missing unless the route list says so.
inline std::string faults_of(const Design& design)
{
    constexpr int rounding = 2;
    job_adopt(design);
    CheckProgress unseen;
    if (const Result<> traced =
            chk_clearance_check(design.parameters.router.min_clearance - rounding, {}, unseen);
        !traced)
        return traced.reason();
    const std::string report = *chk_connectivity_check(unseen);
    if (!job().flags.empty())
        return strprintf("flag at %d, %d\n%s", job().flags[0].position.x, job().flags[0].position.y,
                         report.c_str());
    return design.routes.empty() ? report : "";
}

inline ItemList tracks_of(const Design& design)
{
    ItemList tracks;
    for (const ItemList& layer : design.layers)
        std::ranges::copy_if(layer, std::back_inserter(tracks),
                             [](const Item& item) { return item.kind == ItemKind::track; });
    return tracks;
}

inline std::ptrdiff_t via_count(const Design& design)
{
    return std::ranges::count_if(design.layers[drilled_layer], is_via);
}

inline Item fixed(Item item)
{
    item.fixed = true;
    return item;
}

} // namespace tessel::ripup
