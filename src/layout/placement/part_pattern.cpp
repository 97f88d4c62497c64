/*
 * Brings a typed pattern to the job's spelling of its prefix, and tests references against
 * patterns character by character.
 */
#include "layout/placement/part_pattern.h"

namespace tessel::placement {

std::optional<std::string> lay_normalise_pattern(const PartPrefixTable& prefixes, std::string_view text)
{
    int prefix = job_part_prefix_index(prefixes, text);
    // A one-letter prefix with a star right behind it, as in R*, is looked up again without the
    // star.
    if (prefix == 0 && text.size() > 1 && text[1] == '*')
        prefix = job_part_prefix_index(prefixes, text.substr(0, 1));
    if (prefix == 0)
        return std::nullopt;
    const std::string code = job_prefix_code(prefixes, prefix);
    return std::string{text}.replace(0, code.size(), code);
}

bool lay_match_pattern(std::string_view reference, std::string_view pattern)
{
    bool after_star = false;
    for (const char wanted : pattern) {
        if (wanted != '*') {
            const std::size_t found = reference.find(wanted);
            if (found == reference.npos || (found > 0 && !after_star))
                return false;
            // R*2 on R122: the star lets 2 be found at index 1 of 122, which leaves 2 over and so
            // no match.
            reference.remove_prefix(found + 1);
        }
        after_star = wanted == '*';
    }
    return after_star || reference.empty();
}

} // namespace tessel::placement
