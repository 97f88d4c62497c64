/*
 * Makes the words by which layers and nets are known to the router, and turns a layer word back
 * into its number. NetworkReader finds nets by calling net_name again, so after a change to the
 * naming, routes for designs exported earlier no longer match.
 */
#include "routing/specctra/names.h"

#include "platform/text.h"

#include <cctype>

namespace tessel::cct {
namespace {

constexpr std::string_view layer_prefix = "lay";

char harmless(unsigned char c)
{
    switch (c) {
    case '(':
        return '{';
    case ')':
        return '}';
    case ';':
        return ':';
    default:
        return std::isspace(c) ? '_' : static_cast<char>(c);
    }
}

} // namespace

std::string as_word(std::string_view text)
{
    // One character gives one character, so "A (1)" becomes "A_{1}". Different texts may end up as
    // the same word.
    std::string word{text};
    std::ranges::transform(word, word.begin(), harmless);
    return word;
}

std::string layer_name(int layer)
{
    return std::string{layer_prefix} + std::to_string(layer);
}

std::optional<int> layer_named(std::string_view name)
{
    if (!equal_ignoring_case(name.substr(0, layer_prefix.size()), layer_prefix))
        return std::nullopt;
    const auto layer = parse_int(name.substr(layer_prefix.size()));
    // An empty optional compares less than any number, so a tail that isn't a number fails the
    // first test.
    return layer >= top_layer && layer < layer_count ? layer : std::nullopt;
}

std::string net_name(const Design& design, int net)
{
    const NetRecord& record = design.nets[net];
    const std::string power_name =
        record.is_power() ? net_name_text(record.name_index, design.names, design.parameters.power_names)
                          : "";
    // A power name may be blank, but a net without a name would take its next word for one.
    return power_name.empty() ? strprintf("SIG_%d", net + 1) : as_word(power_name);
}

} // namespace tessel::cct
