// Finding a net from what the user typed or picked, with the text to show for it.
#pragma once

#include "database/parameters.h"
#include "database/parts.h"

namespace tessel {

struct NetLookup {
    enum class Outcome { found, no_such_code, no_such_part, pin_not_used };

    Outcome outcome = Outcome::found;
    std::string text{}; // The net's name, or why there is none.
    int net_code = 0;
    Point part_position{}; // Of the typed part, when that exists.

    bool found() const { return outcome == Outcome::found; }
    bool rings_bell() const { return outcome == Outcome::no_such_code || outcome == Outcome::no_such_part; }
};

NetLookup job_net_name_by_code(int net_code, const NetList& nets, const NetNames& names,
                               const JobParameters& parameters);

/// Looks up a typed pin such as "R12.3". Without a prefix, the first of the table is meant.
NetLookup job_pin_net(std::string_view typed, const PartList& parts, const NetList& nets,
                      const NetNames& names, const JobParameters& parameters);

} // namespace tessel
