// Choosing colours: the swatch, the picker, and the dialog for the colours and visibility of the layers.
#pragma once

#include "graphics/colours.h"

#include <QAbstractButton>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace tessel {

/// A button that is a patch of one colour.
class CColourSwatch : public QAbstractButton {
public:
    explicit CColourSwatch(ColourIndex colour = 0, QWidget* parent = nullptr);

    ColourIndex colour() const { return colour_; }
    void SetColour(ColourIndex colour);
    void on_double_click(std::function<void()> action) { double_click_ = std::move(action); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ColourIndex colour_;
    std::function<void()> double_click_;
};

/// Lets the user choose among up to sixteen colours. Returns the position of the choice in `offered`, or
/// nothing after Cancel.
/// `current_slot` tells slots of one colour apart.
std::optional<int> col_pick_colour(std::string_view caption, std::span<const ColourIndex> offered,
                                   ColourIndex current, std::optional<int> current_slot = {});

/// The Artwork Layer Properties dialog. After OK, which gives true, the job's colours, the block colours and
/// `view_visibility` have changed, and the caller redraws.
bool col_edit_layer_colours();
/// The same, for a module whose picture needs nothing else after a change of colours: redraws after OK.
void col_edit_layer_colours_and_redraw();

} // namespace tessel
