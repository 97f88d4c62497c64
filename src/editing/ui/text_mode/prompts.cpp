/*
 * Asks for one line of text, a name or a length in a modal dialog and turns the answer into an
 * optional result. The name questions share prompt_name, which builds on vdu_prompt_text. The
 * length question runs its own form, with an event filter on the edit field so that a function key
 * or Escape can be an answer too.
 */
#include "editing/ui/text_mode/prompts.h"

#include "database/text_helpers.h"
#include "database/units.h"
#include "graphics/canvas.h"
#include "shell/dialogs/pick_dialogs.h"
#include "shell/forms/form_dialog.h"

#include <QKeyEvent>

namespace tessel {

namespace {

constexpr int pin_code_length = 38;
constexpr int signal_name_length = 8;
constexpr int length_text_length = 7;

std::optional<std::string> prompt_name(std::string_view prompt, int max_length)
{
    // Cancelling is turned into an empty string first, so a cancelled answer and one that is empty
    // after trimming both end as nothing.
    const std::string name = vdu_upcase_trim(vdu_prompt_text(prompt, {}, max_length).value_or(""));
    return name.empty() ? std::nullopt : std::optional(name);
}

/// Ends a question when a function key or Escape is pressed in its answer, and keeps that key.
class EndingKey : public QObject {
public:
    explicit EndingKey(QDialog& dialog) : dialog_(dialog) {}

    KeyCode key() const { return key_; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const KeyCode key = vdu_translate_key(static_cast<const QKeyEvent&>(*event));
        if (!key_is_function(key) && key != key_escape)
            return false;
        // The key is stored before the dialog is rejected, since vdu_prompt_length looks at it
        // once run() has returned false. Returning true keeps the key from the edit field; other
        // keys pass through.
        key_ = key;
        dialog_.reject();
        return true;
    }

private:
    QDialog& dialog_;
    KeyCode key_ = key_none;
};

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

std::optional<LengthAnswer> vdu_prompt_length(std::string_view prompt, bool metric)
{
    std::string answer;
    FormDialog dialog{{}};
    QWidget* const edit = dialog.form().text(prompt, answer, length_text_length).widget();
    // Declared after the dialog it refers to, so it is destroyed first.
    EndingKey ending{dialog};
    edit->installEventFilter(&ending);
    if (dialog.run())
        return LengthAnswer{.length = units_parse(answer, metric), .typed = static_cast<int>(answer.size())};
    // A rejected dialog with a stored key is an answer, counted as one typed character; with
    // key_none it was cancelled in some other way.
    if (ending.key() != key_none)
        return LengthAnswer{.key = ending.key(), .typed = 1};
    return std::nullopt;
}

} // namespace tessel
