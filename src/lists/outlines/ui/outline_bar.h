// The outline editor's bar, with the layer, style and sizes that new pads, lines and texts get.
#pragma once

#include "database/outlines.h"
#include "shell/command_hooks.h"
#include "shell/control_bar.h"

namespace tessel {

class FormPanel;

class OutlineEditorBar : public ControlBar {
public:
    OutlineEditorBar();

    OutlinePad pad_at(Point offset) const;
    int line_width() const { return line_width_; }
    int text_height() const { return text_height_; }
    int text_line_size() const { return text_line_size_; }

    void show_pad(const OutlinePad& pad);
    void show_line_width(int size_index);

private:
    static constexpr int starting_size_index = 4;
    static constexpr int starting_text_height = 80;

    int layer_ = drilled_layer;
    int pad_size_ = starting_size_index;
    ItemKind shape_ = ItemKind::round_pad; // A finger pad as it is when horizontal.
    bool vertical_ = false;
    int line_width_ = starting_size_index;
    int text_height_ = starting_text_height;
    int text_line_size_ = starting_size_index;
    FormPanel* panel_;
    CommandHooks hooks_;
};

} // namespace tessel
