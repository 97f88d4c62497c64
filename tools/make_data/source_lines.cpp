/*
 * Splits a source into lines and words for the makers, which judge each line through a callback,
 * and turns words into integers.
 */
#include "make_data/source_lines.h"

#include "platform/text.h"

#include <string>

namespace tessel {

Result<> for_each_source_line(std::string_view source,
                              const std::function<bool(std::string_view keyword, SourceWords rest)>& accept)
{
    // Blank and comment lines are counted too, so the number in a failure is the line's true place
    // in the source.
    int number = 0;
    for (const std::string_view line : split_lines(source)) {
        ++number;
        const auto words = split_words(line);
        if (words.empty() || words.front().starts_with('#'))
            continue;
        if (!accept(words.front(), SourceWords(words).subspan(1)))
            return Failure{strprintf("line %d is wrong: %s", number, std::string(line).c_str())};
    }
    return {};
}

std::optional<std::vector<int32_t>> source_numbers(SourceWords words)
{
    std::vector<int32_t> numbers;
    for (const std::string_view word : words) {
        // "10,20 30" gives 10, 20 and 30, so points may be written either way.
        for (const std::string_view piece : split_words(word, ",")) {
            const auto number = parse_int(piece);
            if (!number)
                return std::nullopt;
            numbers.push_back(*number);
        }
    }
    return numbers.empty() ? std::nullopt : std::optional{numbers};
}

} // namespace tessel
