/*
 * Searches the package's pins in a circle for one that neither the pin table nor the power pins
 * use, keeping no list of its own.
 */
#include "schematic/devices/free_pins.h"

#include <algorithm>

namespace tessel {

bool FreePins::is_free(int pin) const
{
    return std::ranges::count(device_.pin_table, pin) == 0 &&
           std::ranges::count(device_.power_pins, pin, &DevicePowerPin::pin) == 0;
}

void FreePins::step(int direction)
{
    const int count = device_.package_pins;
    int pin = offered_.value_or(direction > 0 ? count : 1);
    offered_.reset();
    for (int tried = 0; tried < count && !offered_; ++tried) {
        // Wraps within 1 to count: of 14 pins, 14 goes up to 1, and 1 goes down to 14.
        pin = (pin - 1 + direction + count) % count + 1;
        if (is_free(pin))
            offered_ = pin;
    }
}

void FreePins::reconsider()
{
    // A pin beyond a shrunken package would still look free, as nothing uses it. An empty offer
    // compares as less than any number.
    if (offered_ > device_.package_pins)
        offered_.reset();
    if (!offered_ || !is_free(*offered_))
        step(+1);
}

} // namespace tessel
