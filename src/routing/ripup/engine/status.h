// How the routing engine's calls, steps and single attempts end.
#pragma once

#include <cstddef>
#include <string>

namespace tessel::ripup {

/// The numbers are shown to the user when a board can't be loaded.
enum class SrStatus {
    ok = 0,
    no_memory = -1,
    bad_layer = -2,
    bad_pinstack = -3,
    not_initialised = -4,
    user_abort = -5,
    log_open_failed = -6,
    bad_net = -7,
    bad_net_partpin = -8,
    already_initialised = -9,
};

/// The number and what it means, on two lines.
std::string status_message(SrStatus status);

/// The user's answer when the engine asks whether to go on.
enum class Interruption { none, skip_step, stop_routing };

inline SrStatus step_status(Interruption interruption)
{
    return interruption == Interruption::stop_routing ? SrStatus::user_abort : SrStatus::ok;
}

/// Thrown for a table that is too large even to ask for. Like std::bad_alloc, it ends at the step's entry.
struct SrOutOfMemory {
    enum Checkpoint { elsewhere = 0, mapper_nodes = 9, cell_map = 63 };

    Checkpoint checkpoint = elsewhere;
    size_t bytes = 0;
};

} // namespace tessel::ripup
