/*
 * Walks through the text by shortening one view of what is left. A single flag carries a failed
 * value along a chain of calls, and next() clears it before taking a keyword. The words handed out
 * point into the caller's text, which must outlive them.
 */
#include "outputs/common/keyword_file.h"

#include "platform/text.h"

namespace tessel {
namespace {

constexpr std::string_view white_space = " \t\r\n\v\f";

} // namespace

bool KeywordReader::next()
{
    matched_ = true;
    return word(keyword_).matched();
}

KeywordReader& KeywordReader::skip()
{
    std::string_view ignored;
    return word(ignored);
}

KeywordReader& KeywordReader::word(std::string_view& value)
{
    const std::string_view found = peek_word();
    // After one failure the rest of the chain takes nothing, so the unread words are left for
    // next().
    matched_ = matched_ && !found.empty();
    if (matched_) {
        value = found;
        rest_.remove_prefix(found.size());
    }
    return *this;
}

KeywordReader& KeywordReader::integer(int32_t& value)
{
    return decimal(value, 0);
}

KeywordReader& KeywordReader::decimal(int32_t& value, int decimals)
{
    // A word that is no number is left in place: it may be the next keyword.
    const auto number = leading_decimal(peek_word(), decimals);
    matched_ = matched_ && number;
    if (matched_)
        value = *number;
    // The number was only peeked at; skip() now takes it, or takes nothing if the match failed.
    return skip();
}

KeywordReader& KeywordReader::inches(int32_t& thou)
{
    constexpr int thou_decimals = 3;
    decimal(thou, thou_decimals);
    thou = std::clamp(thou, -longest_setting, longest_setting);
    return *this;
}

KeywordReader& KeywordReader::yes_no(bool& value)
{
    // Starting from the value's own word makes a missing answer give back the same value.
    std::string_view answer = yes_no_word(value);
    word(answer);
    value = answer == yes_no_word(true);
    return *this;
}

std::string_view KeywordReader::rest_of_line()
{
    std::string_view line = rest_.substr(0, rest_.find('\n'));
    // The extra character is the newline; the minimum covers a last line that has none.
    rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::string KeywordReader::file_name()
{
    const std::string_view rest = rest_of_line();
    return std::string{rest.empty() ? rest : rest.substr(1)};
}

std::string_view KeywordReader::peek_word()
{
    rest_.remove_prefix(std::min(rest_.find_first_not_of(white_space), rest_.size()));
    return rest_.substr(0, rest_.find_first_of(white_space));
}

} // namespace tessel
