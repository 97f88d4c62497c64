// A file that a layer or the profile is written to or read from.
#pragma once

#include <string>

namespace tessel {

struct TransferFile {
    bool selected = false;
    std::string name{};

    bool takes_part() const { return selected && !name.empty(); }
    bool operator==(const TransferFile&) const = default;
};

} // namespace tessel
