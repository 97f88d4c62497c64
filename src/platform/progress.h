// How a long computation tells where it is and learns that it should stop.
#pragma once

#include <string_view>

namespace tessel {

/// As it stands this shows nothing and never stops, which suits tests and the benchmark.
class Progress {
public:
    virtual ~Progress() = default;

    /// Names the stage that has begun, or its outcome.
    virtual void status(std::string_view /*text*/) {}
    /// How far the stage has come.
    virtual void advance(int /*done*/, int /*total*/) {}
    /// Asked often during a run; the window side also keeps the window alive here.
    virtual bool stop_requested() { return false; }
};

} // namespace tessel
