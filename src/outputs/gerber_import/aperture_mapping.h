// Finds each aperture of an import a place in the job's sizes table.
#pragma once

#include "database/sizes.h"
#include "outputs/gerber_import/import_settings.h"
#include "platform/result.h"

#include <map>

namespace tessel::gerber_import {

enum class Exposure { draw, flash };

class ApertureMapping {
public:
    /// Columns that `usage` leaves free may be given other sizes.
    ApertureMapping(const GerberApertures& apertures, const SizesTable& sizes, const SizeUsage& usage)
        : apertures_(apertures), sizes_(sizes), usage_(usage)
    {
    }

    /// The size index, with the pad's kind for a flash. What is wrong with an aperture is told only once;
    /// after that it has a size like any other, so that the reading can go on to find more.
    Result<PadStyle> gi_assign_size(int32_t dcode, Exposure exposure);

    const SizesTable& sizes() const { return sizes_; }

private:
    Result<PadStyle> assign(int32_t dcode, Exposure exposure);

    const GerberApertures& apertures_;
    SizesTable sizes_;
    SizeUsage usage_;
    std::map<std::pair<int32_t, Exposure>, PadStyle> assigned_;
};

} // namespace tessel::gerber_import
