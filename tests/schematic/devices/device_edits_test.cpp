/*
 * Checks the edits made to a device record: terminals, pin numbers and the texts beside a symbol.
 * The record is changed in place by the dev_ functions, and FreePins watches the same record to
 * offer a pin that is not yet used. Text positions are read back per number of turns, since a text
 * may lie differently in each rotation.
 */
#include "schematic/devices/device_edits.h"

#include "schematic/devices/free_pins.h"
#include "schematic/devices/symbol_texts.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using enum SymbolTextKind;
using testing::ElementsAre;

/// Two symbols of three terminals, at x = 100, 200 and 300, with the pins 1 to 6 of eight.
DeviceRecord two_gates()
{
    DeviceRecord device = dev_new("DUAL", {.symbols = 2, .terminals = 3, .power_pins = 2});
    for (const int x : {100, 200, 300})
        dev_place_terminal(device, {x, 0});
    device.pin_table = {1, 2, 3, 4, 5, 6};
    return device;
}

std::vector<Point> centres(const DeviceRecord& device, int turns)
{
    std::vector<Point> points;
    for (const SymbolText& text : dev_symbol_texts(device, 0, turns))
        points.push_back(text.shown.centre);
    return points;
}

TEST(DeviceEdits, DeletingATerminalTakesItsPinsFromEverySymbol)
{
    DeviceRecord device = two_gates();
    dev_delete_terminal(device, 1);
    // The table is a row of three per symbol. Pins 2 and 5 go, the later pins move up, and a 0
    // fills the end of each row.
    EXPECT_THAT(device.pin_table, ElementsAre(1, 3, 0, 4, 6, 0));
    EXPECT_EQ(dev_placed_count(device), 2);
    // The terminals left are at x = 100 and 300, so 260 is nearest to the second. The last point
    // is 250 away in both directions, which is too far to pick anything.
    EXPECT_EQ(dev_pick_terminal(device, {260, 0}), 1);
    EXPECT_EQ(dev_pick_terminal(device, {0, 0}), 0) << "the unplaced terminal is nowhere";
    EXPECT_EQ(dev_pick_terminal(device, {550, 250}), std::nullopt);

    // A table too short for the symbol and terminal has to grow when a pin is set.
    device.pin_table = {1};
    dev_set_pin(device, 1, 1, 8);
    EXPECT_EQ(device.pin(1, 1), 8);
}

TEST(DeviceEdits, FreePinsWrapRoundAndFollowThePackage)
{
    DeviceRecord device = two_gates();
    device.pin_table[1] = 0;
    device.power_pins[0].pin = 7;
    FreePins pins{device};
    // Pins 1, 3, 4, 5, 6 and 7 are taken, so 2 and 8 are free, and a step back from 2 wraps round
    // to 8. A package of seven pins then rules out 8, and giving 2 to a power pin leaves nothing
    // to offer.
    EXPECT_EQ(pins.offered(), 2);
    pins.step(-1);
    EXPECT_EQ(pins.offered(), 8);
    device.package_pins = 7;
    pins.reconsider();
    EXPECT_EQ(pins.offered(), 2);
    device.power_pins[1].pin = 2;
    pins.reconsider();
    EXPECT_EQ(pins.offered(), std::nullopt);
    device.package_pins = 0;
    pins.step(+1);
    EXPECT_EQ(pins.offered(), std::nullopt);
}

TEST(DeviceEdits, APinNumberPlacedOnATurnedSymbolLandsAtTheClick)
{
    DeviceRecord device = two_gates();
    dev_place_text(device, {pin_number, 0}, 1, {50, -100}, 60);
    EXPECT_THAT(centres(device, 1), ElementsAre(Point{50, -100}));
    // The point was given as seen after one turn. Since a turn takes (x, y) to (y, -x), the
    // unturned place is (100, 50).
    EXPECT_THAT(centres(device, 0), ElementsAre(Point{100, 50}));
    EXPECT_EQ(dev_symbol_texts(device, 1, 0)[0].shown.text, "4");

    dev_move_text(device, {pin_number, 0}, 0, {100, 70}, 60);
    EXPECT_THAT(centres(device, 0), ElementsAre(Point{100, 70}));
    // A move changes the placement of its own rotation alone, so the one for a single turn stays
    // put.
    EXPECT_THAT(centres(device, 1), ElementsAre(Point{50, -100}));

    dev_hide_text(device, {pin_number, 0});
    EXPECT_THAT(centres(device, 3), ElementsAre());
    EXPECT_FALSE(dev_set_pin_name(device, 0, "\xFF")) << "it would unplace the terminal";
}

TEST(DeviceEdits, ANewDatumKeepsTheTextsBesideTheSymbolInEveryRotation)
{
    DeviceRecord device = two_gates();
    dev_place_text(device, {ident}, 0, {0, 200}, 60);
    dev_place_text(device, {value}, 0, {0, -200}, 60);
    dev_move_text(device, {value}, 3, {400, 50}, 60);
    const DeviceRecord before = device;
    dev_shift_from_datum(device, {-100, 30});

    EXPECT_EQ(device.terminals[0].offset, (Point{0, 30}));
    for (int turns = 0; turns < 4; ++turns) {
        // The shift turns with the symbol, so it is measured on a terminal in each rotation. Both
        // texts must move by that same amount, including the value, which has a place of its own
        // at three turns.
        const Point moved = dev_terminal_offset(device, 0, turns) - dev_terminal_offset(before, 0, turns);
        const std::vector<Point> old = centres(before, turns);
        EXPECT_THAT(centres(device, turns), ElementsAre(old[0] + moved, old[1] + moved)) << turns;
    }
}

} // namespace
} // namespace tessel
