/*
 * Loads the shipped master files and checks that their data agree: plottable sizes, pad and silk
 * clearances, pin order, and the links from partcodes and devices to outlines. The fixture loads
 * parameters and outlines afresh for each test, and SetUp stops a test whose files did not load,
 * so the bodies can dereference both results. Library pads are turned into copper through the
 * loaded sizes table before they are measured.
 */
#include "database/copper.h"
#include "database/files/master_files.h"
#include "database/plane_sizes.h"
#include "geometry/clearance.h"
#include "outputs/futurenet/settings.h"
#include "platform/files.h"
#include "platform/installation.h"

#include <gtest/gtest.h>

#include <set>

namespace tessel {
namespace {

std::string master_path(std::string_view name)
{
    return join_path(shipped_folder().value_or("") + "/Wint2Masters", name);
}

class Masters : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parameters) << parameters.reason();
        ASSERT_TRUE(outlines) << outlines.reason();
    }

    CopperPrimitive copper(const OutlinePad& pad) const
    {
        return pad_copper(pad.style, pad.offset, parameters->sizes);
    }

    const Result<JobParameters> parameters = par_load(master_path("master.spc"));
    const Result<OutlineLibrary> outlines = lib_ol_load(master_path("master.olb"));
};

TEST_F(Masters, EverySizeFindsAPhotoplotAperture)
{
    constexpr int antipad_tolerance = 10;
    const PlaneSizes planes = geo_plane_sizes(parameters->sizes, parameters->heat_reliefs);
    std::set<int> round;
    std::set<int> square;
    for (int index = 0; index < size_index_count; ++index) {
        const Sizes& sizes = parameters->sizes[index];
        round.insert({sizes.round_pad, sizes.track, sizes.round_finger_width, planes[index].relief_width});
        square.insert({sizes.square_pad, sizes.square_finger_width});
    }
    // An antipad may use a round aperture up to 10 larger than itself, never a smaller one. With
    // apertures of 60 and 75, an antipad of 66 takes the 75, while one of 62 gets an aperture of
    // its own.
    for (const PlaneSize& plane : planes) {
        const auto next = round.lower_bound(plane.antipad_diameter);
        if (next == round.end() || *next > plane.antipad_diameter + antipad_tolerance)
            round.insert(plane.antipad_diameter);
    }
    // The sets are ordered, so a check of the first element covers the rest.
    EXPECT_GT(*round.begin(), 0);
    EXPECT_GT(*square.begin(), 0);
    EXPECT_LE(round.size(), 32u);
    EXPECT_LE(square.size(), 32u);
}

TEST_F(Masters, PadsKeepClearOfEachOtherAndOfTheSilk)
{
    for (const OutlineRecord& outline : *outlines) {
        SCOPED_TRACE(outline.name);
        for (int pin = 0; pin < outline.pad_count(); ++pin) {
            const CopperPrimitive pad = copper(outline.pads[pin]);
            // Stopping below pin tests each pair once. geo_clearance answers true when two shapes
            // come within the limit, so false is the pass.
            for (int other = 0; other < pin; ++other)
                EXPECT_FALSE(
                    geo_clearance(pad, copper(outline.pads[other]), parameters->autorouter.min_clearance));
            // Silk is held to a limit of 1, and strokes with a bulge are left out.
            for (const Item& silk : outline.graphics)
                for (const CopperPrimitive& stroke : item_copper(silk, parameters->sizes))
                    EXPECT_FALSE(stroke.bulge == 0 && geo_clearance(pad, stroke, 1)) << "pin " << pin + 1;
        }
    }
}

TEST_F(Masters, DualInLinePinsRunCounterclockwiseFromTheLowerLeft)
{
    const OutlineRecord* outline = lib_ol_find(*outlines, "DIL14");
    ASSERT_TRUE(outline && outline->pad_count() == 14);
    // Pads are indexed from 0, so pads[6] is pin 7, the end of the lower row; pin 8 stands
    // directly above it and the numbers run back to the left.
    EXPECT_EQ(outline->pads[0].offset, (Point{-300, -150}));
    EXPECT_EQ(outline->pads[6].offset, (Point{300, -150}));
    EXPECT_EQ(outline->pads[7].offset, (Point{300, 150}));
    EXPECT_EQ(outline->pads[13].offset, (Point{-300, 150}));
}

TEST_F(Masters, TheDefaultPartcodesFindTheirPackages)
{
    std::set<std::string> missing;
    for (const futurenet::Partcode& row : futurenet::default_partcodes())
        if (!row.outline.empty() && !lib_ol_find(*outlines, row.outline))
            missing.insert(row.outline);
    // The set must match exactly, so supplying one of these four outlines fails the test just as
    // losing another one does.
    EXPECT_EQ(missing, (std::set<std::string>{"CONNECT", "CORE", "SIL", "XFORMER"}));
}

TEST_F(Masters, EveryDeviceUsesEachPadOfItsOutlineOnceAndAKnownPrefix)
{
    const Result<DeviceLibrary> devices = lib_dev_load(master_path("defndl.v00"));
    ASSERT_TRUE(devices) << devices.reason();
    for (const DeviceRecord& device : *devices) {
        SCOPED_TRACE(device.name);
        // Index 0 means that the prefix is not in the table.
        EXPECT_NE(job_part_prefix_index(parameters->prefixes, device.prefix), 0);
        const OutlineRecord* outline = lib_ol_find(*outlines, device.outline);
        ASSERT_TRUE(outline);
        EXPECT_EQ(device.package_pins, outline->pad_count());

        // A multiset keeps repeats. With 14 pads, a count of 14 and the presence of 1 to 14
        // together prove that no pin is used twice.
        std::multiset<int> pins(device.pin_table.begin(), device.pin_table.end());
        for (const DevicePowerPin& power : device.power_pins)
            pins.insert(power.pin);
        EXPECT_EQ(std::ssize(pins), outline->pad_count());
        for (int pin = 1; pin <= outline->pad_count(); ++pin)
            EXPECT_TRUE(pins.contains(pin)) << "pin " << pin;
        for (const DeviceTerminal& terminal : device.terminals)
            EXPECT_TRUE(terminal.offset.x % 100 == 0 && terminal.offset.y % 100 == 0) << terminal.name;
    }
}

} // namespace
} // namespace tessel
