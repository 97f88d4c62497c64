// Turns graphic items of every kind into pen strokes.
#pragma once

#include "database/pad_lookup.h"
#include "database/plane_sizes.h"
#include "outputs/penplot/pad_passes.h"
#include "outputs/penplot/track_passes.h"

namespace tessel::penplot {

enum class ItemMode {
    artwork,
    circuit,            ///< Always filled; texts are in the plotter's own lettering.
    circuit_stroke_text ///< The same with texts in the vector font.
};

/// Draws with whichever pen is selected.
class ItemPlotter {
public:
    /// Where pads are hollow, tracks stop short of the holes of `drilled_pads`.
    ItemPlotter(Plotter& plotter, const PenPlotSettings& settings, const SizesTable& sizes,
                const HeatReliefTable& reliefs, const ItemList& drilled_pads);

    void set_layer(int layer) { layer_ = layer; }
    void pen_plot_item(const Item& item, ItemMode mode);
    void plot_items(const ItemList& list, ItemMode mode);

private:
    int scaled(int64_t length) const { return plotter_.transform().length(length); }
    PenPadType pad_fill() const;
    TrackStyle track_style(int size_index, ItemMode mode) const;

    void plot_pad(PadStyle style, Point at, ItemMode mode);
    void plot_heat_relief(const PlaneSize& size, Point at);
    void plot_track(const Item& item, ItemMode mode);
    void keep_clear_of_holes(Item& track) const;
    void plot_circle(const Item& circle, ItemMode mode);
    void plot_text_item(const Item& text, ItemMode mode);
    void plot_part_label(const Item& label);

    Plotter& plotter_;
    PenPlotSettings settings_;
    SizesTable sizes_;
    PlaneSizes plane_sizes_;
    PadLookup drilled_pads_;
    int layer_ = drilled_layer;
};

} // namespace tessel::penplot
