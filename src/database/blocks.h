// The block store: numbered lists in which the running module keeps what it has checked out, so
// that drawing, picking and the shared editing modes can find it by number.
#pragma once

#include "database/item.h"
#include "database/nets.h"
#include "database/parts.h"
#include "database/routes.h"

#include <span>

namespace tessel {

constexpr int block_count = 101;
/// Each module gives the blocks up to this one its own meaning; `blk_new` hands out the rest.
constexpr int last_fixed_block = 40;
constexpr int no_block = -1;

/// Empties every block and takes back all that were handed out. Modules start with this.
void blk_reset();
/// The same as a module ends, except that block 0 keeps its contents.
void blk_free_all();
/// An empty block, or `no_block` when all are taken.
int blk_new();
/// Empties a block and, if it was handed out, takes it back.
void blk_free(int block);
/// Empties a block but keeps its number taken.
void blk_release_storage(int block);

namespace block_store {
using Release = void (*)(int block);
void register_record_type(Release release);

template <class Record>
std::array<std::vector<Record>, block_count>& lists()
{
    static std::array<std::vector<Record>, block_count> all;
    [[maybe_unused]] static const bool registered =
        (register_record_type([](int block) { all.at(block) = std::vector<Record>{}; }), true);
    return all;
}
} // namespace block_store

/// The records of one type in a block. The reference stays valid for as long as the program runs.
template <class Record>
std::vector<Record>& blk_records(int block)
{
    return block_store::lists<Record>().at(block);
}

/// `for (Item& item : items(block))`
ItemList& items(int block);
PartList& blk_parts(int block);
NetList& blk_nets(int block);
NetNames& blk_names(int block);
RouteList& blk_routes(int block);
OutlineLibrary& blk_outlines(int block);

/// Sixteen consecutive blocks as the artwork layers 0 to 15.
std::span<ItemList, layer_count> layer_blocks(int first_block);

/// A block handed out for the length of a scope.
class ScopedBlock {
public:
    ScopedBlock() = default;
    ScopedBlock(const ScopedBlock&) = delete;
    ScopedBlock& operator=(const ScopedBlock&) = delete;
    ~ScopedBlock()
    {
        if (number_ != no_block)
            blk_free(number_);
    }

    int number() const { return number_; }

private:
    int number_ = blk_new();
};

/// Where the running module keeps its main data sets. It sets the entries that it uses.
struct DataSetBlocks {
    int first_layer = 0; // Layers 1 to 15 follow.
    int routes = 0;
    int parts = 0;
    int nets = 0;
    int names = 0;
    int profile = 0;
};
DataSetBlocks& data_set_blocks();

} // namespace tessel
