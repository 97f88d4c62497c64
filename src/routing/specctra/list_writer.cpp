/*
 * Appends words and parentheses to one string, starting a new line when a token would pass column
 * 70 and indenting it by the lists still open. Each close needs an open before it, because the
 * unsigned indentation can't go below zero.
 */
#include "routing/specctra/list_writer.h"

#include "routing/specctra/names.h"

namespace tessel::cct {

ListWriter& ListWriter::close()
{
    indentation_ -= indentation_step;
    dsn_token(")");
    return *this;
}

ListWriter& ListWriter::end_line()
{
    text_ += '\n';
    line_start_ = text_.size();
    return *this;
}

void ListWriter::dsn_text(std::string_view text)
{
    if (text.empty())
        end_line();
    else
        dsn_token(as_word(text));
}

void ListWriter::dsn_token(std::string_view token)
{
    constexpr size_t line_width = 70;
    const size_t gap = token == ")" ? 0 : 1;
    const size_t column = text_.size() - line_start_;
    // At column 66 a word of 4 letters needs 66 + 1 + 4 = 71 columns and so starts a new line.
    if (column > 0 && column + gap + token.size() > line_width)
        end_line();
    text_.append(text_.size() == line_start_ ? indentation_ : gap, ' ');
    text_ += token;
}

} // namespace tessel::cct
