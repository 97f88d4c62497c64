// Lets a field of reals edit an integer that counts tenths, thousandths or the like.
#pragma once

#include "platform/text.h"
#include "shell/forms/binding.h"

#include <cmath>

namespace tessel {

/// Further decimals are cut off. That is done on the digits, since 1.001 times 10000 is less than 10010 in
/// binary.
inline Binding<double> decimal_binding(int32_t& value, int decimals)
{
    return {[&value, decimals] { return value / std::pow(10.0, decimals); },
            [&value, decimals](double real) {
                value = leading_decimal(strprintf("%.15g", real), decimals).value_or(0);
            }};
}

} // namespace tessel
