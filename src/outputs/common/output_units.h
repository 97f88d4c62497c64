// The two units in which manufacturing files give their coordinates.
#pragma once

#include <cstdint>

namespace tessel {

constexpr int64_t hundredths_of_millimetre(int64_t thou)
{
    return thou * 254 / 100;
}

constexpr const char* units_name(bool metric)
{
    return metric ? "Millimetres" : "Inches";
}

} // namespace tessel
