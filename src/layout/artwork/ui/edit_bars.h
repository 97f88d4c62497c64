// The artwork editor's two bars, which hold the layers, sizes and styles that its commands work with.
#pragma once

#include "database/item.h"
#include "layout/artwork/art_picking.h"

namespace tessel {

/// The bars are docked while it lives, and start from the same values each time. The functions below may be
/// used only meanwhile.
class ArtEditBars {
public:
    ArtEditBars();
    ~ArtEditBars();
    ArtEditBars(const ArtEditBars&) = delete;
    ArtEditBars& operator=(const ArtEditBars&) = delete;
};

int art_bar_pad_layer();
int art_bar_pad_size();
ItemKind art_bar_pad_kind();
int art_bar_track_layer();
int art_bar_track_size();

int art_bar_text_layer();
int art_bar_text_height();
int art_bar_line_size();
/// In quarter turns.
int art_bar_rotation();

RoutingLayers art_bar_routing_layers();
int art_bar_neck_size();

void art_bar_set_pad_layer(int layer);
void art_bar_set_pad_size(int size_index);
/// The finger pad orientation changes only with a finger pad. What is no pad is ignored.
void art_bar_set_pad_kind(ItemKind kind);
void art_bar_set_track_size(int size_index);

/// Gives each swatch the job's colour for the layer beside it.
void art_bar_colours_from_job();

} // namespace tessel
