#include "lists/editor/net_names.h"

namespace tessel {

int pw_net_name_index(const std::string& name, NetNames& names, const PowerNames& power_names)
{
    if (name.empty())
        return unnamed_net;
    for (int power = power_net_count - 1; power >= 0; --power)
        if (power_names[power] == name)
            return first_power_name_index + power;
    for (int index = 1; index <= std::ssize(names); ++index)
        if (!is_power_name_index(index) && names[index - 1] == name)
            return index;

    while (is_power_name_index(static_cast<int>(names.size()) + 1))
        names.emplace_back();
    names.push_back(name);
    return static_cast<int>(names.size());
}

} // namespace tessel
