// The short questions that editors and routers ask, each in a one-line dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessel {

/// Nothing when cancelled.
std::optional<std::string> vdu_prompt_text(std::string_view prompt, std::string_view initial, int max_length);

struct PinCodeAnswer {
    std::string text; ///< In capitals, without trailing spaces.

    /// Whether it has the form of a pin code, such as IC1.7.
    bool names_a_pin() const { return text.find('.') != std::string::npos; }
};

/// These give nothing when cancelled or left empty.
std::optional<PinCodeAnswer> vdu_prompt_pin_code(std::string_view prompt);
/// In capitals, without trailing spaces.
std::optional<std::string> vdu_prompt_signal_name(std::string_view prompt);
/// In thou.
std::optional<int32_t> vdu_prompt_length(std::string_view prompt, bool metric);

} // namespace tessel
