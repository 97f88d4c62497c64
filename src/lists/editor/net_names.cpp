/*
 * Looks a name up among the power names, then among the design's names, and appends it when
 * neither has it. Indexes count from 1, so index 1 stands for `names[0]`.
 */
#include "lists/editor/net_names.h"

namespace tessel {

int pw_append_net_name(std::string name, NetNames& names)
{
    while (is_power_name_index(static_cast<int>(names.size()) + 1))
        names.emplace_back();
    names.push_back(std::move(name));
    return static_cast<int>(names.size());
}

int pw_net_name_index(const std::string& name, NetNames& names, const PowerNames& power_names)
{
    if (name.empty())
        return unnamed_net;
    // Goes from the last power name down, so the later of two equal names wins.
    for (int power = power_net_count - 1; power >= 0; --power)
        if (power_names[power] == name)
            return first_power_name_index + power;
    for (int index = 1; index <= std::ssize(names); ++index)
        if (!is_power_name_index(index) && names[index - 1] == name)
            return index;
    return pw_append_net_name(name, names);
}

} // namespace tessel
