// A copy of a part of the picture, which a pop-up puts back when it closes.
#pragma once

#include "geometry/point.h"

#include <cstdint>
#include <vector>

namespace tessel {

struct SaveBuffer {
    Box box;
    std::vector<std::uint32_t> pixels; ///< Row by row from the bottom.
};

/// Saves as much of the box as lies in the window.
SaveBuffer graf_save(const Box& box);
/// Copies the pixels back to where they came from, whatever the pen and the clip.
void graf_restore(const SaveBuffer& saved);

} // namespace tessel
