/*
 * Resolves name indexes to text and finds nets by linear search. Returned pointers point into the
 * caller's list and end with any change that moves or removes its records.
 */
#include "database/nets.h"

#include <algorithm>

namespace tessel {

std::string net_name_text(int name_index, const NetNames& names, const PowerNames& power_names)
{
    // Power indexes are tested first: 250 gives power_names[2], while 3 gives names[2]. An index
    // outside both ranges gives an empty string.
    if (is_power_name_index(name_index))
        return power_names[name_index - first_power_name_index];
    return name_index >= 1 && name_index <= std::ssize(names) ? names[name_index - 1] : "";
}

std::string job_net_name(const NetRecord& net, const NetNames& names, const PowerNames& power_names)
{
    return net.name_index == unnamed_net ? "Unnamed net." : net_name_text(net.name_index, names, power_names);
}

const NetRecord* find_net_by_code(const NetList& nets, int net_code)
{
    const auto found = std::ranges::find(nets, net_code, &NetRecord::net_code);
    return found == nets.end() ? nullptr : &*found;
}

const NetRecord* find_net_of_pin(const NetList& nets, NetPin pin)
{
    for (const NetRecord& net : nets)
        if (std::ranges::find(net.pins, pin) != net.pins.end())
            return &net;
    return nullptr;
}

} // namespace tessel
