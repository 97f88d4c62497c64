// The parts list.
#pragma once

#include "database/outlines.h"
#include "database/part_ref.h"

namespace tessel {

constexpr int max_part_type_length = 22;
constexpr int max_part_code_length = 9;

struct PartRecord {
    PartRef ref{};
    std::string type{};
    std::string outline{}; // The outline's name.
    std::string code{};
    Point position{};
    int rotation = 0; // Bits 0-1 quarter turns; bit 2 mirrored, which puts it on the bottom side.
    bool fixed = false;
    bool placed = false;

    /// Modules use these while they run; they take no part in comparisons.
    bool marked = false;
    bool visited = false;
    int gate_group = 0;     // Parts with the same group, other than 0, may swap gates.
    int outline_index = -1; // Set by `job_link_outlines`.

    int quarter_turns() const { return rotation & 3; }
    bool mirrored() const { return (rotation & 4) != 0; }
    /// A part at the origin counts as unplaced, whatever its `placed` flag says.
    bool has_position() const { return position != Point{}; }

    bool operator==(const PartRecord& other) const;
};
using PartList = std::vector<PartRecord>;

/// The first part with this reference, or null.
PartRecord* job_find_part(PartList& parts, PartRef ref);
const PartRecord* job_find_part(const PartList& parts, PartRef ref);

/// Finds parts by reference in constant time, for code that looks up every pin of a board. It holds
/// indexes, so it stays right while parts move but not when they are added, removed or renumbered.
class PartFinder {
public:
    explicit PartFinder(const PartList& parts);
    /// The index of the first part with this reference, or -1.
    int index_of(PartRef ref) const;

private:
    std::vector<std::vector<int>> indexes_by_prefix_;
};

/// Sets every part's `outline_index` to its outline in `outlines`, or -1.
void job_link_outlines(PartList& parts, const OutlineLibrary& outlines);
/// The outline that `job_link_outlines` found in the same library, or null.
const OutlineRecord* linked_outline(const PartRecord& part, const OutlineLibrary& outlines);

} // namespace tessel
