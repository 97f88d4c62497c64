// Lays out the nested lists of the design language.
#pragma once

#include <string>
#include <string_view>

namespace tessel::cct {

class ListWriter {
public:
    /// Opens a list and writes its first elements, which are words or integers.
    template <typename... Elements>
    ListWriter& open(std::string_view keyword, const Elements&... elements)
    {
        dsn_token("(" + std::string{keyword});
        indentation_ += indentation_step;
        return put(elements...);
    }

    template <typename... Elements>
    ListWriter& put(const Elements&... elements)
    {
        (put_element(elements), ...);
        return *this;
    }

    /// A whole list.
    template <typename... Elements>
    ListWriter& list(std::string_view keyword, const Elements&... elements)
    {
        return open(keyword, elements...).close();
    }

    ListWriter& close();
    ListWriter& end_line();

    const std::string& text() const { return text_; }

private:
    static constexpr size_t indentation_step = 2;

    void put_element(int number) { dsn_token(std::to_string(number)); }
    void put_element(std::string_view text) { dsn_text(text); }
    /// Any text as one word. An empty one ends the line.
    void dsn_text(std::string_view text);
    void dsn_token(std::string_view token);

    std::string text_;
    size_t line_start_ = 0;
    size_t indentation_ = 0;
};

} // namespace tessel::cct
