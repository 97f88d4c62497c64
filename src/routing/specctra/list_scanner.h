// Takes the nested lists of a routes file word by word, keeping count of the depth.
#pragma once

#include "routing/specctra/report.h"

#include <cstdint>
#include <optional>

namespace tessel::cct {

class ListScanner {
public:
    ListScanner(std::string_view text, CctReport& report) : rest_(text), report_(report) {}

    /// The number of lists that are open, less those that were when `restart_depth` was called.
    int depth() const { return depth_; }
    void restart_depth() { depth_ = 0; }
    /// Whether the file ended while a word was looked for.
    bool ran_out() const { return ran_out_; }

    /// The next word inside the list at this depth, however deeply nested; nothing once that has closed.
    std::optional<std::string_view> word_within(int depth);
    /// The next word that lies directly in a list inside the one at this depth, in lower case.
    std::optional<std::string> keyword_within(int depth);
    void skip_section(int depth);

    /// The next word; nothing when a list closes first.
    std::optional<std::string_view> rou_token();
    /// The same, but these three report what is missing or malformed.
    std::optional<std::string_view> required_word();
    std::optional<int32_t> integer();
    /// In thou.
    std::optional<int32_t> length();

    bool at_list_end() { return peek() == ")" || peek().empty(); }
    bool at_number();

    void set_scale(double thou_per_unit) { scale_ = thou_per_unit; }

private:
    /// A parenthesis or a word; empty at the end of the file.
    std::string_view rou_raw_token();
    std::string_view peek();

    std::string_view rest_;
    CctReport& report_;
    int depth_ = 0;
    double scale_ = 1;
    bool ran_out_ = false;
};

} // namespace tessel::cct
