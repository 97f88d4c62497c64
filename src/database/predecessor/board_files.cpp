// The predecessor's artwork ("art"), the artwork's flags and net codes ("anf"), and its profile ("pro").
#include "database/predecessor/item_forms.h"
#include "database/predecessor/sections.h"

namespace tessel::predecessor {

namespace {

constexpr int first_flag_word_position = 98;
constexpr int flag_word_size = 2;
constexpr int net_code_shift = 4;

std::vector<int> read_word_per_layer(ByteCursor& in)
{
    return read_records(in, layer_count, 0, [](ByteCursor& words) { return words.get_u16(); });
}

// Bit 3 is passed over and the net code fills the bits from 4 up: 0x35 marks the item as fixed and
// not routed, with net code 3.
void apply_flag_word(Item& item, int word)
{
    item.fixed = bit(word, 0);
    item.area = bit(word, 1);
    item.not_routed = bit(word, 2);
    item.net_code = word >> net_code_shift;
}

} // namespace

Result<ArtworkLayers> job_read_dos_art(std::string_view bytes, Generation generation)
{
    ByteCursor in{bytes};
    // The bytes hold one section per layer, in layer order.
    ArtworkLayers layers;
    for (ItemList& layer : layers)
        read_section(in, [&](ByteCursor& section) { layer = item_list_read_dos(section, generation); });
    return unless_failed(in, std::move(layers));
}

Result<ArtworkLayers> job_read_anf(std::string_view bytes, ArtworkLayers layers)
{
    ByteCursor in{bytes};
    const std::vector<int> item_counts = read_word_per_layer(in);
    const std::vector<int> first_words = read_word_per_layer(in);
    for (int layer = 0; layer < layer_count; ++layer) {
        // Flag words are matched to items by position alone, so the layers must still be in the
        // order the artwork was read in. The smaller count wins: surplus words are ignored, and
        // surplus items keep the flags they had.
        const size_t count = std::min<size_t>(item_counts[layer], layers[layer].size());
        // A layer's start is counted in words: a first word of 10 seeks to 98 + 2 * 10 = 118. The
        // start of a layer with nothing to read is not used.
        if (count > 0)
            in.seek(first_flag_word_position + flag_word_size * first_words[layer]);
        for (size_t index = 0; index < count; ++index)
            apply_flag_word(layers[layer][index], in.get_u16());
    }
    return unless_failed(in, std::move(layers));
}

Result<ItemList> job_read_dos_pro(std::string_view bytes)
{
    ByteCursor in{bytes};
    ItemList profile;
    read_section(in, [&](ByteCursor& section) { profile = item_list_read_dos(section, Generation::newer); });
    return unless_failed(in, std::move(profile));
}

ItemList job_profile_from_points(std::vector<Point> points)
{
    // Two points or fewer enclose no area, so they give no profile.
    if (points.size() <= 2)
        return {};
    if (points.back() != points.front())
        points.push_back(points.front());
    // The one closed path serves twice, as the outline and as the rout.
    return {make_track(profile_outline_index, points), make_track(profile_rout_index, points)};
}

} // namespace tessel::predecessor
