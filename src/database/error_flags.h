// The markers that the artwork checks leave on the board.
#pragma once

#include "geometry/point.h"

#include <vector>

namespace tessel {

constexpr int max_error_flags = 128;

enum class ErrorFlagCode { gap, angle, short_circuit, unknown };

struct ErrorFlag {
    Point position{};
    ErrorFlagCode code = ErrorFlagCode::gap;

    bool operator==(const ErrorFlag&) const = default;
};
using ErrorFlags = std::vector<ErrorFlag>;

} // namespace tessel
