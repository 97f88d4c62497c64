/*
 * Builds the form of the outline editor's bar and translates between its settings and pads. The
 * form works on the bar's own members, which `pad_at` and the getters read. The show methods go
 * the other way: they copy a pad or a width into the members and then load the form, so the next
 * pad or line is made alike.
 */
#include "lists/outlines/ui/outline_bar.h"

#include "shell/forms/form_panel.h"

#include <QLineEdit>

namespace tessel {
namespace {

constexpr int last_size_index = size_index_count - 1;
constexpr int max_height_length = 7;

FormOption style_option(ItemKind kind, std::string text)
{
    return {static_cast<int>(kind), std::move(text)};
}

} // namespace

OutlineEditorBar::OutlineEditorBar() : ControlBar("Outline", Qt::LeftToolBarArea), panel_(new FormPanel)
{
    Form pads = panel_->form().group("Pads");
    pads.spin("Layer", layer_, drilled_layer, bottom_layer);
    pads.spin("Size", pad_size_, 0, last_size_index);
    // Only the horizontal fingers are offered, because the orientation is a field of its own.
    pads.choice_of("Pad Style", shape_,
                   {style_option(ItemKind::round_pad, "Round"), style_option(ItemKind::square_pad, "Square"),
                    style_option(ItemKind::round_finger_horizontal, "Finger Round"),
                    style_option(ItemKind::square_finger_horizontal, "Finger Square")});
    pads.choice("Finger Pad Orientation", vertical_, {"Horizontal", "Vertical"});

    panel_->form().group("Outline").spin("Line Width", line_width_, 0, last_size_index);

    Form text = panel_->form().group("Text");
    QWidget* height = text.length("Height", text_height_).check(must_be_positive).widget();
    static_cast<QLineEdit*>(height)->setMaxLength(max_height_length);
    text.spin("Line Size", text_line_size_, 0, last_size_index);

    addWidget(panel_);
    // The text height is shown as a length, so its text has to follow a change of units.
    hooks_.on_units_changed([this] { panel_->fields().refresh(); });
}

OutlinePad OutlineEditorBar::pad_at(Point offset) const
{
    return {layer_, {vertical_ ? quarter_turned(shape_) : shape_, pad_size_}, offset};
}

void OutlineEditorBar::show_pad(const OutlinePad& pad)
{
    const ItemKind kind = pad.style.kind;
    if (is_finger_pad(kind)) {
        // A vertical round finger is kept as the horizontal one with `vertical_` set, and `pad_at`
        // turns it again.
        vertical_ = kind == ItemKind::round_finger_vertical || kind == ItemKind::square_finger_vertical;
        shape_ = vertical_ ? quarter_turned(kind) : kind;
    } else if (is_pad(kind)) {
        // A pad that is no finger leaves the orientation as it was set.
        shape_ = kind;
    }
    // The layer field ends at `bottom_layer`, so a pad with a higher layer number leaves it
    // unchanged.
    if (pad.layer <= bottom_layer)
        layer_ = pad.layer;
    pad_size_ = pad.style.size_index;
    panel_->fields().load();
}

void OutlineEditorBar::show_line_width(int size_index)
{
    line_width_ = size_index;
    panel_->fields().load();
}

} // namespace tessel
