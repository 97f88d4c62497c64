// The popups and items of each menu bar.
#pragma once

#include "shell/commands.h"
#include "shell/menus.h"

#include <utility>
#include <vector>

namespace tessel {

/// A command, a popup of further items, or with neither a separator.
struct MenuItem {
    MenuItem() = default;

    /// Without a text of its own the item shows the one in the command table.
    MenuItem(Command item_command, const char* own_text = nullptr) : command(item_command), text(own_text) {}

    MenuItem(const char* caption, std::vector<MenuItem> popup_items)
        : text(caption), items(std::move(popup_items))
    {
    }

    Command command = Command::none;
    const char* text = nullptr;
    std::vector<MenuItem> items;
};

/// The top-level popups, from left to right.
std::vector<MenuItem> menu_layout(MenuId menu);

} // namespace tessel
