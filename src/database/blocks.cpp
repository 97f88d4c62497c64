/*
 * Keeps the numbered lists of the running module and hands out the free numbers. A record type has
 * its own array of lists, and its first use registers a function that empties one block of it.
 * Releasing a block calls all the registered functions, so one number covers the lists of several
 * types.
 */
#include "database/blocks.h"

#include <bitset>

namespace tessel {

namespace {

std::bitset<block_count> handed_out;

std::vector<block_store::Release>& record_types()
{
    // A local static exists from the first registration on, however early that comes.
    static std::vector<block_store::Release> releases;
    return releases;
}

} // namespace

void block_store::register_record_type(Release release)
{
    record_types().push_back(release);
}

void blk_reset()
{
    blk_free(0);
    blk_free_all();
}

void blk_free_all()
{
    for (int block = 1; block < block_count; ++block)
        blk_free(block);
}

int blk_new()
{
    // Searches blocks 41 to 100, the lowest free one first; the fixed blocks are never handed out.
    for (int block = last_fixed_block + 1; block < block_count; ++block) {
        if (!handed_out[block]) {
            handed_out[block] = true;
            blk_release_storage(block);
            return block;
        }
    }
    return no_block;
}

void blk_free(int block)
{
    blk_release_storage(block);
    handed_out.reset(block);
}

void blk_release_storage(int block)
{
    for (const block_store::Release release : record_types())
        release(block);
}

ItemList& items(int block)
{
    return blk_records<Item>(block);
}

PartList& blk_parts(int block)
{
    return blk_records<PartRecord>(block);
}

NetList& blk_nets(int block)
{
    return blk_records<NetRecord>(block);
}

NetNames& blk_names(int block)
{
    return blk_records<std::string>(block);
}

RouteList& blk_routes(int block)
{
    return blk_records<RouteEntry>(block);
}

OutlineLibrary& blk_outlines(int block)
{
    return blk_records<OutlineRecord>(block);
}

std::span<ItemList, layer_count> layer_blocks(int first_block)
{
    // `first_block` may be at most 85, because the sixteen layers must fit into the 101 blocks. A
    // value of 50 gives blocks 50 to 65.
    return std::span{block_store::lists<Item>()}.subspan(first_block).first<layer_count>();
}

DataSetBlocks& data_set_blocks()
{
    static DataSetBlocks blocks;
    return blocks;
}

} // namespace tessel
