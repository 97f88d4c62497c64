// Where the two-layer router keeps the data that it has checked out.
#pragma once

#include "database/blocks.h"
#include "database/job.h"
#include "routing/grid_router/board.h"

namespace tessel::grid_router {

constexpr DataSetBlocks blocks{
    .first_layer = 10, .routes = 26, .parts = 0, .nets = 1, .names = 2, .profile = 3};

constexpr int layer_block(int layer)
{
    return blocks.first_layer + layer;
}

inline Board checked_out_board()
{
    return {job_parameters(), items(blocks.profile), layer_blocks(blocks.first_layer),
            blk_routes(blocks.routes)};
}

} // namespace tessel::grid_router
