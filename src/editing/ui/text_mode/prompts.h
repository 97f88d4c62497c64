// The short questions that editors and routers ask, each in a one-line dialog.
#pragma once

#include "graphics/keys.h"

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
/// What a length question was answered with: a key that ended it, or a length.
struct LengthAnswer {
    KeyCode key = key_none; ///< F1 to F10, with or without Shift, or Escape; the length is then 0.
    int32_t length = 0;     ///< In thou.
    int typed = 0;          ///< The characters of the answer.
};

/// Nothing when cancelled.
std::optional<LengthAnswer> vdu_prompt_length(std::string_view prompt, bool metric);

} // namespace tessel
