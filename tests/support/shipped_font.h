// The real vector font, for tests of anything that measures or draws text.
#pragma once

#include "geometry/font_file.h"
#include "platform/files.h"
#include "platform/installation.h"

#include <gtest/gtest.h>

namespace tessel {

inline void use_shipped_font()
{
    const auto loaded = font_load_file(join_path(shipped_folder().value_or(""), "Data/vfont.vff"));
    ASSERT_TRUE(loaded) << loaded.reason();
}

} // namespace tessel
