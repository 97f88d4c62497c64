#include "editing/ui/text_mode/prompts.h"

#include "database/text_helpers.h"
#include "database/units.h"
#include "shell/dialogs/pick_dialogs.h"

namespace tessel {

namespace {

constexpr int pin_code_length = 38;
constexpr int signal_name_length = 8;
constexpr int length_text_length = 7;

std::optional<std::string> prompt_name(std::string_view prompt, int max_length)
{
    const std::string name = vdu_upcase_trim(vdu_prompt_text(prompt, {}, max_length).value_or(""));
    return name.empty() ? std::nullopt : std::optional(name);
}

} // namespace

std::optional<std::string> vdu_prompt_text(std::string_view prompt, std::string_view initial, int max_length)
{
    return CQuestionDialog{
        .prompt = std::string(prompt), .text = std::string(initial), .max_length = max_length}
        .run();
}

std::optional<PinCodeAnswer> vdu_prompt_pin_code(std::string_view prompt)
{
    const auto code = prompt_name(prompt, pin_code_length);
    return code ? std::optional(PinCodeAnswer{*code}) : std::nullopt;
}

std::optional<std::string> vdu_prompt_signal_name(std::string_view prompt)
{
    return prompt_name(prompt, signal_name_length);
}

std::optional<int32_t> vdu_prompt_length(std::string_view prompt, bool metric)
{
    const auto text = prompt_name(prompt, length_text_length);
    return text ? std::optional(units_parse(*text, metric)) : std::nullopt;
}

} // namespace tessel
