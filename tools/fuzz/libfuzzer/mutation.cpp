/*
 * Changes one input, either as a whole or within a single block of a design file. mutated lists
 * the blocks, picks one or the whole, and lets mutate either put an edge value in place of a
 * number or call libFuzzer's mutator. A changed block is then wrapped anew, so its header fits its
 * body.
 */
#include "fuzz/libfuzzer/mutation.h"

#include "database/files/block_header.h"
#include "database/files/block_writer.h"
#include "database/stored_range.h"

#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace tessel::fuzz {
namespace {

using Random = std::minstd_rand;

constexpr size_t room_to_grow = 256;
constexpr size_t empty_layer_size = 15;
constexpr int32_t edges[] = {0, 1, 255, 32767, max_stored_size, max_stored_coordinate, INT32_MAX};

int32_t edge_value(Random& random)
{
    const int32_t value = edges[random() % std::size(edges)];
    // Negating can't overflow, as INT32_MIN is not among the edges.
    return random() % 3 == 0 ? -value : value;
}

bool is_text(std::string_view bytes)
{
    return bytes.find('\0') == bytes.npos;
}

void replace_decimal_number(std::string& text, Random& random)
{
    constexpr const char* digits = "0123456789";
    // The text must not be empty, or the remainder would divide by zero; mutate sees to that. A
    // start inside a number replaces only its tail: "12345" from offset 2 with 255 becomes
    // "12255".
    if (const size_t start = text.find_first_of(digits, random() % text.size()); start != text.npos)
        text.replace(start, text.find_first_not_of(digits, start) - start,
                     std::to_string(edge_value(random)));
}

/// Looks for four bytes that could be a length.
void replace_binary_number(std::string& bytes, Random& random)
{
    BlockWriter edge;
    edge.put_i32(edge_value(random));
    const size_t start = bytes.find_first_not_of('\0', random() % bytes.size());
    for (size_t at = start; at < bytes.size(); ++at) {
        ByteCursor in{std::string_view{bytes}.substr(at)};
        // Accepts four bytes whose first is not zero and whose last two are, such as 05 00 00 00.
        // The failure test turns down a match that runs past the end. Only the first match is
        // replaced.
        if (in.get_u8() != 0 && (in.skip(1), in.get_i16() == 0) && !in.failed())
            return void(bytes.replace(at, sizeof(int32_t), edge.bytes()));
    }
}

void mutate(std::string& bytes, Random& random)
{
    if (!bytes.empty() && random() % 3 == 0)
        return is_text(bytes) ? replace_decimal_number(bytes, random) : replace_binary_number(bytes, random);
    const size_t size = bytes.size();
    // The mutator works in place and needs spare room: 100 bytes get a buffer of 356, which is
    // then cut to the size it returns.
    bytes.resize(size + room_to_grow);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
}

struct Block {
    size_t start;
    DesignFileBlockHeader header;
};

std::vector<Block> filled_blocks(std::string_view design_file)
{
    std::vector<Block> blocks;
    ByteCursor in{design_file};
    if (in.get_i32() != current_file_version)
        return {};
    while (!in.at_end()) {
        // Braces evaluate from left to right, so start is the position before the header is read.
        const Block block{in.position(), read_block_header(in)};
        // Reading the body also moves the cursor on to the next header, so it must happen for
        // small blocks too.
        if (in.get_bytes(block.header.length).size() > empty_layer_size)
            blocks.push_back(block);
    }
    return blocks;
}

} // namespace

std::string mutated(std::string bytes, unsigned seed)
{
    Random random{seed};
    const std::vector<Block> blocks = filled_blocks(bytes);
    // With three blocks, picks 0 to 2 choose a block and 3 the whole input. With no blocks the
    // pick can only be 0, which again means the whole.
    const size_t pick = random() % (blocks.size() + 1);
    if (pick == blocks.size()) {
        mutate(bytes, random);
        return bytes;
    }
    const auto [start, header] = blocks[pick];
    std::string body = bytes.substr(start + block_header_size, header.length);
    mutate(body, random);
    BlockWriter block;
    block.begin_block(header.type);
    block.put_bytes(body);
    block.end_block();
    return bytes.replace(start, block_header_size + header.length, block.bytes());
}

} // namespace tessel::fuzz
