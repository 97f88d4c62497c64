// The bar that names the part in hand, and whose buttons step through the unplaced parts during Place.
#pragma once

#include "shell/control_bar.h"

#include <string_view>

class QLineEdit;

namespace tessel::placement {

class PlacementBar : public ControlBar {
public:
    PlacementBar();

    void lay_bar_set_text(std::string_view text);
    /// Enables the buttons.
    void lay_bar_set_active(bool active);

private:
    QLineEdit* text_;
    QWidget* buttons_;
};

} // namespace tessel::placement
