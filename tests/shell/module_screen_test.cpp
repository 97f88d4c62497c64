/*
 * Checks how mod_default_layer_colours() fills job parameters from the colours that the current
 * screen offers.
 */
#include "shell/module_screen.h"

#include "database/parameters.h"
#include "graphics/drawing.h"
#include "support/ui/app_driver.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(ModuleScreen, DefaultLayerColoursKeepVisibilityAndSpareChosenColours)
{
    const AppDriver app;
    const LayerColours& offered = graf_inq_screen().layer_colours;
    JobParameters parameters;
    // Layer 5 is made visible and layer 4 is not, so the two comparisons below cover both states
    // of the flag.
    parameters.layer_colours[5].visible = true;

    mod_default_layer_colours(parameters, true);
    EXPECT_EQ(parameters.layer_colours[4], (LayerColour{offered[4], false}));
    EXPECT_EQ(parameters.layer_colours[5], (LayerColour{offered[5], true}));
    EXPECT_EQ(parameters.router_track_colour, offered[3]);
    EXPECT_EQ(parameters.fixed_track_colour, offered[0]);

    // A colour set to 0 survives a call with true, and gives way to the offered one with false.
    parameters.layer_colours[4].colour = 0;
    mod_default_layer_colours(parameters, true);
    EXPECT_EQ(parameters.layer_colours[4].colour, 0);
    mod_default_layer_colours(parameters, false);
    EXPECT_EQ(parameters.layer_colours[4].colour, offered[4]);
}

} // namespace
} // namespace tessel
