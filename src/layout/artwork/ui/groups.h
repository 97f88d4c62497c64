// The artwork editor's seven editing menus, each in a file of its own. A group serves its menu until a
// command arrives for another, and returns that.
#pragma once

#include "editing/ui/editor.h"
#include "editing/ui/view_commands.h"
#include "layout/artwork/ui/art_editor.h"

namespace tessel {

Command art_mroute_mode(ArtEditor& editor);
Command art_parts_mode(ArtEditor& editor);
Command art_enter_mode();
Command art_amend_mode(ArtEditor& editor);
Command art_text_mode(ArtEditor& editor);
Command art_window_mode(ArtEditor& editor);
Command art_highlight_mode(ArtEditor& editor);

/// Each item of a menu posts its group's code first. With this row that doesn't start the group afresh.
inline EditorMode art_stay_in_group(Command group)
{
    return {group, {}, [] { return Command::none; }};
}

} // namespace tessel
