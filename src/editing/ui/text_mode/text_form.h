// A form of settings on the text screen, filled in from the keyboard.
#pragma once

#include "graphics/keys.h"

#include <functional>
#include <span>
#include <string>
#include <variant>

namespace tessel {

struct TextFormField {
    /// 0 to 3: disabled, horizontal, vertical or either.
    struct Direction {
        int* value;
    };
    struct YesNo {
        bool* value;
    };
    struct Integer {
        int* value;
    };
    /// Shown and typed with three decimals.
    struct Thousandths {
        int* value;
    };
    struct Text {
        std::string* value;
    };
    /// Handles its own keys and writes its value at the cursor; key_none asks only for the writing.
    struct Keyed {
        std::function<void(KeyCode)> on_key;
    };
    /// Hears of a function key pressed in any field; true has the form drawn again.
    struct FunctionKey {
        std::function<bool(KeyCode)> on_key;
    };
    struct Label {
        bool selectable = false;
    };

    int position = 0; ///< 0 to 24 are the rows of the left column, 25 to 49 those of the right.
    std::string label;
    std::variant<Label, Direction, YesNo, Integer, Thousandths, Text, Keyed, FunctionKey> kind;
};

/// Edits the values in place until Escape. The cursor keys and Enter move between the fields.
void vdu_form(std::span<const TextFormField> fields);

} // namespace tessel
