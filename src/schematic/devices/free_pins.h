// Which package pins of a device are still to be assigned, and which of them is offered next.
#pragma once

#include "database/devices.h"

#include <optional>

namespace tessel {

/// Reads the device as it is at each step, so the device must outlive it.
class FreePins {
public:
    /// Offers the lowest free pin.
    explicit FreePins(const DeviceRecord& device) : device_(device) { step(+1); }

    /// A pin number, from 1.
    std::optional<int> offered() const { return offered_; }

    /// Goes on to the next free pin upwards (+1) or downwards (-1), wrapping round.
    void step(int direction);

    /// After the package or the power pins have changed: moves on if the offered pin is gone or taken.
    void reconsider();

private:
    bool is_free(int pin) const;

    const DeviceRecord& device_;
    std::optional<int> offered_;
};

} // namespace tessel
