/*
 * Turns a net code or a typed pin into a NetLookup that carries both the outcome and the text to
 * show. Each failure returns early with its own message, so later steps can rely on the net or
 * part they need.
 */
#include "database/net_lookup.h"

namespace tessel {

using Outcome = NetLookup::Outcome;

NetLookup job_net_name_by_code(int net_code, const NetList& nets, const NetNames& names,
                               const JobParameters& parameters)
{
    const NetRecord* net = find_net_by_code(nets, net_code);
    if (!net)
        return {Outcome::no_such_code, "Netcode not found in wiring list."};
    return {Outcome::found, job_net_name(*net, names, parameters.power_names), net_code};
}

NetLookup job_pin_net(std::string_view typed, const PartList& parts, const NetList& nets,
                      const NetNames& names, const JobParameters& parameters)
{
    // Text that starts with a digit has no prefix to look up, so "12.3" means part 12 under prefix
    // 1, pin 3.
    const bool starts_with_digit = !typed.empty() && typed.front() >= '0' && typed.front() <= '9';
    const PartRef ref{starts_with_digit ? 1 : job_part_prefix_index(parameters.prefixes, typed),
                      job_part_ref_number(typed)};
    const PartRecord* part = job_find_part(parts, ref);
    if (!part)
        return {Outcome::no_such_part, "Part not found"};

    const NetRecord* net = find_net_of_pin(nets, {ref, job_pin_ref_number(typed)});
    // The position is returned even though the pin has no net, since the part itself was found.
    if (!net)
        return {Outcome::pin_not_used, "Pin not used in wiring list", 0, part->position};

    std::string text = job_net_name(*net, names, parameters.power_names);
    if (has_power_plane(parameters.planes, net->name_index))
        text += " Power Plane.";
    return {Outcome::found, text, net->net_code, part->position};
}

} // namespace tessel
