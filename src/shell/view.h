// The frame's one view: the drawing window, and the display flags that editors read as they draw.
#pragma once

#include "graphics/canvas.h"
#include "shell/command_hooks.h"

namespace tessel {

/// The View menu toggles the flags and repaints; the setters only store them.
class CTessel2View : public Canvas {
public:
    explicit CTessel2View(QWidget* parent);

    bool GetXYReadout() const { return xy_readout_; }
    void SetXYReadout(bool on) { xy_readout_ = on; }

    bool GetShowPartPads() const { return part_pads_; }
    void SetShowPartPads(bool on) { part_pads_ = on; }

    bool GetShowPartLabels() const { return part_labels_; }
    void SetShowPartLabels(bool on) { part_labels_ = on; }

    bool GetLinesAtWidth() const { return lines_at_width_; }
    void SetLinesAtWidth(bool on) { lines_at_width_ = on; }

    bool GetShowDrillHoles() const { return drill_holes_; }
    void SetShowDrillHoles(bool on) { drill_holes_ = on; }

private:
    void hook_picture_toggle(Command command, bool& flag);

    bool xy_readout_ = false;
    bool part_pads_ = false;
    bool part_labels_ = false;
    bool lines_at_width_ = false;
    bool drill_holes_ = false;
    CommandHooks hooks_;
};

CTessel2View& ui_active_view();

} // namespace tessel
