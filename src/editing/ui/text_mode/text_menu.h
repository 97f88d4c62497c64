// A menu on the text screen, picked from with the pointer.
//
// Slots 0 to 22 are the rows of the left column, 23 to 45 those of the right, and 50 to 57 lie along the
// bottom row.
#pragma once

#include <string>
#include <string_view>

namespace tessel {

inline constexpr int vdu_first_bottom_slot = 50;

/// Shows an empty text screen with no slot in use.
void vdu_menu_begin();
/// The same, under the name that screens without a menu use.
inline void vdu_text_reset()
{
    vdu_menu_begin();
}

void vdu_menu_item(std::string_view text, int slot);
/// Slot vdu_first_bottom_slot + n.
void vdu_menu_bottom_item(int n, std::string_view text);

/// Waits for a click and gives the slot in use nearest to it; -1 at once when the menu is empty.
/// Without `mark` only the bottom row shows which slot that would be.
int vdu_menu_pick(std::string_view title, bool mark = true);

/// Offers the files with this extension in one folder and, on request, in the other. Empty when the user
/// aborts.
std::string vdu_pick_file(std::string_view title, std::string_view extension,
                          const std::string& system_folder, const std::string& alternative_folder);

} // namespace tessel
