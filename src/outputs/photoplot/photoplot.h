// One photoplot of a design: which of its items appear, and where on the film.
#pragma once

#include "database/design.h"
#include "outputs/photoplot/photoplot_settings.h"

namespace tessel {

enum class PhotoplotType { artwork_layers, solder_mask };

/// The stored settings, and the two choices that last for one visit only.
struct Photoplot {
    PhotoplotSettings settings{};
    PhotoplotType plot_type = PhotoplotType::artwork_layers;
    bool output_metric = false;

    bool is_solder_mask() const { return plot_type == PhotoplotType::solder_mask; }
};

/// The board's extent, without its rout path, grown by the target offsets.
Box photo_target_frame(const Design& design, const PhotoplotSettings& settings);

/// Three corners of the frame, so that a film can't be laid the wrong way round.
std::array<Point, 3> photo_targets(const Box& frame);

/// A solder mask has no use for the inner copper layers.
bool photo_layer_offered(const Design& design, PhotoplotType type, int layer);

/// The items of the chosen layers that belong in this type of plot, in layer order.
std::vector<const Item*> photo_admitted_items(const Design& design, const Photoplot& plot);

} // namespace tessel
