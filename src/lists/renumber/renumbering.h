// New numbers for the parts, and carrying them into the wiring list and the circuit.
#pragma once

#include "database/design.h"
#include "platform/result.h"

namespace tessel {

/// Parts are known by their place in the parts list. No two of one prefix ever have the same new number.
class Renumbering {
public:
    Renumbering(PartList parts, PartPrefixTable prefixes);

    int part_count() const { return static_cast<int>(parts_.size()); }
    int new_number(int part) const { return new_numbers_[part]; }
    /// The part that had this number takes the other's in exchange. Gives that part, if there is one.
    Result<std::optional<int>> set_number(int part, int number);

    /// The old ident, the new one, the type and the outline, parted by tabs.
    std::string list_line(int part) const;
    std::string prompt(int part) const;
    /// One line for each part, with its old and its new ident.
    std::string scheme() const;

    PartList renumbered_parts() const;
    NetList renumbered(NetList nets) const;
    /// Fails, with the report for the user, when a symbol's device is not in the library: only the device
    /// knows a symbol's prefix.
    Result<Circuit> renumbered(Circuit circuit, const DeviceLibrary& library) const;

private:
    std::string letters(int part) const { return job_prefix_code(prefixes_, parts_[part].ref.prefix); }
    std::string old_ident(int part) const { return job_part_ref_text(prefixes_, parts_[part].ref); }
    std::string new_ident(int part) const { return letters(part) + std::to_string(new_numbers_[part]); }
    bool changes(int part) const { return new_numbers_[part] != parts_[part].ref.number; }

    PartList parts_;
    PartPrefixTable prefixes_;
    std::vector<int> new_numbers_;
};

} // namespace tessel
