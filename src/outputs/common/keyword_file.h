// The settings files of the outputs and imports: plain text in which each keyword is followed by its values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tessel {

/// Takes such a file word by word:
///
///     for (KeywordReader file{text}; file.next();) {
///         if (file.at("PROFILE:"))
///             file.skip().yes_no(plot_profile).skip().integer(dcode);
///     }
///
/// A value that is missing or malformed stays as it was, and so do the rest of that keyword's.
class KeywordReader {
public:
    explicit KeywordReader(std::string_view text) : rest_(text) {}

    /// Goes on to the next word, which may be a keyword; false at the end.
    bool next();
    bool at(std::string_view keyword) const { return keyword_ == keyword; }
    /// Whether every value since the keyword was there.
    bool matched() const { return matched_; }

    /// Passes over a word, such as the label before a value.
    KeywordReader& skip();
    KeywordReader& word(std::string_view& value);
    KeywordReader& integer(int32_t& value);
    /// A real number times ten to the `decimals`, cut towards zero.
    KeywordReader& decimal(int32_t& value, int decimals);
    /// A length in inches, as thou; one far beyond any board is brought within `longest_setting`.
    KeywordReader& inches(int32_t& thou);
    /// On exactly when the word is "YES".
    KeywordReader& yes_no(bool& value);

    /// The word's position among `names`. Any other word leaves the value.
    template <typename Enum>
    KeywordReader& choice(Enum& value, std::span<const char* const> names)
    {
        std::string_view name;
        word(name);
        if (const auto found = std::ranges::find(names, name); found != names.end())
            value = static_cast<Enum>(found - names.begin());
        return *this;
    }

    /// What is left of the current line, without its ending. The next call gives the line after it.
    std::string_view rest_of_line();

    /// The rest of the line after the one blank that ends the last word; it may hold blanks of its own.
    std::string file_name();

private:
    std::string_view peek_word();

    std::string_view rest_;
    std::string_view keyword_;
    bool matched_ = true;
};

/// In thou. It keeps sums of lengths from a settings file inside 32 bits.
constexpr int32_t longest_setting = 1'000'000;

constexpr const char* yes_no_word(bool value)
{
    return value ? "YES" : "NO";
}

/// For writing a length with "%lf".
constexpr double in_inches(int32_t thou)
{
    return thou / 1000.0;
}

} // namespace tessel
