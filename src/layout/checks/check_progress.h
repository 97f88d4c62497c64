// What the artwork checks need from their dialog beyond a status line and a progress bar.
#pragma once

#include "platform/progress.h"

namespace tessel {

/// `stop_requested` is the Escape key. As it stands this shows nothing and never stops.
class CheckProgress : public virtual Progress {
public:
    /// Shows the status over an empty progress bar.
    void begin_stage(std::string_view text)
    {
        advance(0, 1);
        status(text);
    }

    /// The status just shown is worth a moment's reading.
    virtual void linger() {}
    /// The short locator's long search begins or ends; only in between can it be stopped.
    virtual void EnableStop(bool /*offered*/) {}
    /// The Stop Short Locator button, as opposed to Escape.
    virtual bool StopRequested() { return false; }
};

} // namespace tessel
