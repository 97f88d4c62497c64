// A pop-up of grouped choices, number fields and commands.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

struct PopupItem {
    enum class Kind { choice, value, number };

    std::string text;
    Kind kind = Kind::choice;
    int value = 0; ///< What picking a value item returns, or a number field's number.
    int lowest = 0;
    int highest = 0;
};

struct PopupGroup {
    std::string heading; ///< May be empty.
    std::vector<PopupItem> items;
    int choice = 0; ///< The index of the current choice.
};

/// Changes the groups' choices and numbers in place until a value item is picked, whose value it gives, or
/// "Continue", which gives 0.
int popup_form(std::string_view title, std::span<PopupGroup> groups);

} // namespace tessel
