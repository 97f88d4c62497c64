// Which kind of pad suits a layer.
#pragma once

#include "layout/artwork/art_board.h"

namespace tessel {

/// On a power plane a round pad becomes an antipad; off one, heat reliefs and antipads become round pads.
inline ItemKind art_pad_kind_for_layer(ItemKind chosen, int layer)
{
    if (art_is_plane_layer(layer))
        return chosen == ItemKind::round_pad ? ItemKind::antipad : chosen;
    return is_plane_pad(chosen) ? ItemKind::round_pad : chosen;
}

} // namespace tessel
