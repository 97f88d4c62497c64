// No order of clicks and keys may crash the program, or leave a job that doesn't load as it was saved.
// These walks are short. For others, best under the sanitizers:
//
//     TESSEL_WALK_SEED=7 TESSEL_WALK_STEPS=5000 window_tests --gtest_filter='*RandomWalk*/artwork'
#include "scenarios/random_walk/walker.h"

#include <gtest/gtest.h>

namespace tessel::walk {
namespace {

struct Tour {
    const char* name;
    int steps;
    std::vector<Command> haunts;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// name of it, so each tour needs a name of its own in letters, digits and underscores.
void PrintTo(const Tour& tour, std::ostream* out)
{
    *out << tour.name;
}

std::vector<Tour> tours()
{
    using enum Command;
    // A command listed twice is drawn twice as often: the schematic walk picks edit_circuit two
    // times in three. A tour needs at least 50 steps to reach its first check of the saved job.
    return {
        {"start",
         100,
         {open, system_setup, default_part_prefixes, default_sizes_table, default_autorouter_costs,
          default_copper_fill, default_ripup_costs, delete_circuit_macro}},
        {"tables", 100, {part_prefixes, sizes_table, power_names, plane_assignments}},
        {"schematic", 250, {edit_circuit, edit_circuit, compile_circuit}},
        {"devices", 200, {job_devices}},
        {"outlines", 200, {job_outlines}},
        {"masters", 100, {master_devices, master_outlines}},
        {"lists", 150, {parts_and_wiring, parts_and_wiring, renumber_parts}},
        {"profile", 100, {define_profile}},
        {"placement", 200, {place_parts}},
        {"artwork", 300, {edit_artwork}},
        {"grid_router", 150, {run_two_layer_router}},
        {"ripup_router", 100, {run_ripup_router}},
        {"checks", 150, {digitise, silk_screen, check_artwork, reconstruct_netcodes, compile_circuit}},
        {"outputs", 150, {photoplot, drill_data, pen_plot, extract_spice}},
        {"interchange", 150, {import_gerber, dxf_transfer, run_specctra_router}},
        {"futurenet", 100, {import_futurenet}},
    };
}

int setting(const char* variable, int otherwise)
{
    // A variable that is set but isn't a number gives 0, not `otherwise`, so a mistyped
    // TESSEL_WALK_STEPS makes a walk of no steps.
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

struct RandomWalk : testing::TestWithParam<Tour> {};

TEST_P(RandomWalk, NeverCrashes)
{
    // Both variables apply to every tour that runs, so a filter is needed to lengthen just one.
    Walker{unsigned(setting("TESSEL_WALK_SEED", 1)), GetParam().haunts}.walk(
        setting("TESSEL_WALK_STEPS", GetParam().steps));
}

INSTANTIATE_TEST_SUITE_P(, RandomWalk, testing::ValuesIn(tours()), testing::PrintToStringParamName{});

} // namespace
} // namespace tessel::walk
