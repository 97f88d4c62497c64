// The modes that add lines, arcs, circles and texts to a block. Each shows its own prompts, draws in the
// block's colour, and returns the command that ended it.
#pragma once

#include "graphics/colours.h"
#include "shell/commands.h"

#include <functional>
#include <optional>

namespace tessel {

/// Where new items go. Each is asked anew for each item, so they may read a control bar.
struct EntryTarget {
    std::function<int()> block;
    /// Only the low four bits count.
    std::function<int()> size_index = [] { return 0; };
    /// When the block changes in the middle of a line, the rest of the line goes into the new one.
    bool switches_mid_line = false;
    /// The colour, also the write mask, that a new item is drawn in; when empty, its block's.
    std::function<ColourIndex()> colour{};
};

/// A target that never changes.
EntryTarget entry_into(int block, int size_index = 0);

/// A right click ends a line and lets the next begin.
Command rb_enter_polyline(const EntryTarget& target);
Command rb_enter_arc(const EntryTarget& target);
Command rb_enter_circle(const EntryTarget& target);

/// Asks for a text and places a copy at each left click. `Command::none` after Cancel or a right click.
Command rb_enter_text(const EntryTarget& target, int height, int orientation = 0);

void rb_show_text_size(int height);

/// Asks for a text height in the job's units. Nothing after Cancel, or with the bell for one below a thou.
std::optional<int> ask_text_height();

} // namespace tessel
