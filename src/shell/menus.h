// The menu bars and toolbars that modules load into the main frame.
#pragma once

namespace tessel {

enum class MenuId {
    start = 144,
    job = 147,
    device_library = 139,
    device_editor = 148,
    outline_library = 149,
    outline_editor = 128,
    artwork_editor = 140,
    placement = 141,
    profile_editor = 142,
    two_layer_router = 143,
    schematic_editor = 145,
    ripup_router = 219,
};

enum class ToolbarId {
    start = 128, ///< Also the library managers'.
    job = 324,
    artwork_editor = 130,
    device_editor = 296,
    outline_editor = 298,
    profile_editor = 300,
    placement = 302,
    schematic_editor = 304,
    ripup_router = 306,
    two_layer_router = 308,
};

/// Does nothing when that menu is already shown. Call `mod_set_mode` afterwards.
void mod_set_menu(MenuId menu);

void ui_set_toolbar(ToolbarId toolbar);

} // namespace tessel
