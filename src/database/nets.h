// The wiring list and the names of its nets.
#pragma once

#include "database/part_ref.h"

#include <vector>

namespace tessel {

constexpr int max_net_name_length = 8;

/// A net's name index is 0 when it has no name, k for entry k - 1 of the net names, and 248 + k for
/// power name k.
constexpr int unnamed_net = 0;
constexpr int first_power_name_index = 248;
constexpr int power_net_count = 8;
constexpr bool is_power_name_index(int name_index)
{
    return name_index >= first_power_name_index && name_index < first_power_name_index + power_net_count;
}

using NetNames = std::vector<std::string>;
using PowerNames = std::array<std::string, power_net_count>;

struct NetPin {
    PartRef part{};
    int pin = 0;

    auto operator<=>(const NetPin&) const = default;
};

struct NetRecord {
    int name_index = unnamed_net;
    int net_code = 0; // Shared with the net's artwork items; 0 for none.
    std::vector<NetPin> pins{};

    bool is_power() const { return is_power_name_index(name_index); }
    bool operator==(const NetRecord&) const = default;
};
using NetList = std::vector<NetRecord>;

/// The name with this index; empty for an unnamed net or an index that names nothing.
std::string net_name_text(int name_index, const NetNames& names, const PowerNames& power_names);
/// The same for messages: "Unnamed net." stands for no name.
std::string job_net_name(const NetRecord& net, const NetNames& names, const PowerNames& power_names);

/// The first net with this code, or that holds this pin; null when there is none.
const NetRecord* find_net_by_code(const NetList& nets, int net_code);
const NetRecord* find_net_of_pin(const NetList& nets, NetPin pin);

} // namespace tessel
