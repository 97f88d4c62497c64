// A track that runs straight along a connection, with 45-degree jogs between neighbouring rows where it must.
#pragma once

#include "routing/ripup/engine/store/board.h"

namespace tessel::ripup {

/// Where a track has jogged, so that its neighbours in a bus can jog there too.
struct JogRecord {
    int32_t along = 0;
    int32_t row = 0;
    int layer = 0;
};

/// The jogs of a track that is found are added to the memory.
std::optional<SrTrack> find_jog_pattern(const SrBoard& board, const PinPair& pins, int layer, int32_t pitch,
                                        std::vector<JogRecord>& memory);

} // namespace tessel::ripup
