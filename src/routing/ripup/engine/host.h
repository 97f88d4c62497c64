// What the routing engine asks of whoever runs it: a display, a place to record routes, and the time.
#pragma once

#include "routing/ripup/engine/records.h"
#include "routing/ripup/engine/status.h"

#include <string>

namespace tessel::ripup {

struct SrProgress {
    int pass = 0;
    int total = 0;
    int routed = 0;
    int vias = 0;
    int ripped = 0;

    int done() const { return routed - ripped; }
};

enum class Ink { draw, erase };

/// The side that faces the user. As it stands it shows nothing and never interrupts.
class SrHost {
public:
    virtual ~SrHost() = default;

    virtual void sr_cb_pin(int /*pinstack*/, Point /*at*/) {}
    virtual void sr_cb_track(const SrTrack& /*track*/, Ink /*ink*/) {}
    virtual void sr_cb_via(Point /*at*/, Ink /*ink*/) {}
    /// A thin line in the colour of unrouted connections.
    virtual void sr_cb_line(Point /*from*/, Point /*to*/, Ink /*ink*/) {}
    /// The dashed outline of the area being searched. A second call with the same box takes it away.
    virtual void sr_cb_window(const Box& /*window*/) {}

    virtual void sr_cb_progress(const SrProgress& /*progress*/) {}
    virtual Interruption sr_cb_poll_stop() { return Interruption::none; }
    /// Something went wrong that the run survives.
    virtual void sr_cb_error(const std::string& /*message*/) {}

    /// The clock that times checkpoints and compactions.
    virtual int64_t sr_cb_seconds();
};

/// The net code with which tracks are recorded that belong to no route.
constexpr int obstacle_net_code = -1;

enum class PlaneMark { antipad, heat_relief };

/// Receives the whole routing state at every checkpoint, between a begin and an end.
class SrRecorder {
public:
    virtual ~SrRecorder() = default;

    virtual void sr_cb_checkpoint_begin() = 0;
    virtual void sr_cb_track(int net_code, const SrTrack& track) = 0;
    virtual void sr_cb_via(int net_code, const SrVia& via) = 0;
    virtual void sr_cb_connection(int net_code, int32_t width, Point from, Point to) = 0;
    /// `plane` counts the planes as they were given to the engine. A via has no pinstack.
    virtual void sr_cb_plane_mark(PlaneMark mark, int plane, Point at, std::optional<int> pinstack) = 0;
    virtual void sr_cb_checkpoint_end() = 0;
};

} // namespace tessel::ripup
