/*
 * Fills a module's blocks from the job in one call. blk_reset must come first, since it would wipe
 * lists already checked out.
 */
#include "database/board_checkout.h"

#include "database/checkout.h"
#include "database/item_edit.h"

namespace tessel {

void job_checkout_board(const DataSetBlocks& blocks)
{
    blk_reset();
    data_set_blocks() = blocks;
    job_checkout_profile(blocks.profile);
    // Changes the block's copy only; job().profile keeps what is removed here.
    item_delete_index2(items(blocks.profile));
    job_checkout_parts(blocks.parts);
    job_checkout_nets(blocks.nets);
    job_checkout_names(blocks.names);
    job_checkout_layers(blocks.first_layer);
    job_checkout_routes(blocks.routes);
}

} // namespace tessel
