/*
 * Cuts the text into parentheses and words and counts how many lists are open. peek finds the next
 * token, rou_raw_token takes it and rou_token keeps depth_ and ran_out_ in step; the other readers
 * build on these. Words are views into the text, so the text must outlive them.
 */
#include "routing/specctra/list_scanner.h"

#include "database/stored_range.h"
#include "platform/real_number.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace tessel::cct {

std::optional<std::string_view> ListScanner::word_within(int depth)
{
    while (depth_ >= depth && !ran_out_) {
        if (const auto word = rou_token())
            return word;
    }
    return std::nullopt;
}

std::optional<std::string> ListScanner::keyword_within(int depth)
{
    while (const auto word = word_within(depth)) {
        // Words at other depths are read and dropped. Called at depth 1 after "(net" in "(net A
        // (wire", this drops A and returns wire, which lies at depth 2.
        if (depth_ == depth + 1)
            return to_lower(*word);
    }
    return std::nullopt;
}

void ListScanner::skip_section(int depth)
{
    while (word_within(depth)) {
    }
}

std::optional<std::string_view> ListScanner::rou_token()
{
    std::string_view token = rou_raw_token();
    // Opening parentheses are counted before the word is returned, so depth() already tells which
    // list it lies in.
    for (; token == "("; token = rou_raw_token())
        ++depth_;
    if (token.empty())
        ran_out_ = true;
    else if (token == ")")
        --depth_;
    else
        return token;
    return std::nullopt;
}

std::optional<std::string_view> ListScanner::required_word()
{
    const auto word = rou_token();
    // At the end of the text nothing is reported here; ran_out tells the caller.
    if (!word && !ran_out_)
        report_.error("unexpected end of section");
    return word;
}

std::optional<int32_t> ListScanner::integer()
{
    const auto word = required_word();
    if (!word)
        return std::nullopt;
    const auto number = parse_int(*word);
    if (!number)
        report_.error(std::string{*word} + " is an illegal integer");
    return number;
}

std::optional<int32_t> ListScanner::length()
{
    // 25.4 mm must not be cut to 999 thou because the product is a hair short.
    constexpr double rounding_slack = 1e-6;
    const auto word = required_word();
    if (!word)
        return std::nullopt;
    const auto number = parse_real(*word);
    if (!number || std::abs(*number * scale_) > max_stored_coordinate) {
        report_.error(std::string{*word} + " is an illegal value");
        return std::nullopt;
    }
    // The cast cuts towards zero, so the slack takes the number's sign: at scale 1, 12.7 gives 12
    // and -12.7 gives -12.
    return static_cast<int32_t>(*number * scale_ + std::copysign(rounding_slack, *number));
}

bool ListScanner::at_number()
{
    return parse_real(peek()).has_value();
}

std::string_view ListScanner::rou_raw_token()
{
    const std::string_view token = peek();
    rest_.remove_prefix(token.size());
    return token;
}

std::string_view ListScanner::peek()
{
    const auto skip_to = [&](size_t place) { rest_.remove_prefix(std::min(place, rest_.size())); };
    const auto skip_blanks = [&] { skip_to(rest_.find_first_not_of(" \t\r\n\v\f")); };
    for (skip_blanks(); rest_.starts_with('#'); skip_blanks())
        skip_to(rest_.find('\n'));
    // A parenthesis is found at place 0, which max raises to 1 so that it becomes a token itself.
    // At the end of the text the result is empty.
    return rest_.substr(0, std::max<size_t>(rest_.find_first_of("()# \t\r\n\v\f"), 1));
}

} // namespace tessel::cct
