// Finds the part that a wiring node names.
#pragma once

#include "lists/editor/lists.h"

#include <unordered_map>

namespace tessel::list_editor {

/// It holds until the parts list is next changed.
class PartIndex {
public:
    explicit PartIndex(const Lists& lists);

    /// A node that is as it was loaded goes by its reference, a typed one by its text. Null when there is
    /// none.
    const PartRow* part_of(const NodeCell& node) const;
    /// Whether the cell is empty, or names a pin that its part's outline has.
    bool IsNodeValid(const NodeCell& node) const;

private:
    const Lists& lists_;
    std::unordered_map<int, const PartRow*> by_reference_;
    std::unordered_map<std::string_view, const PartRow*> by_ident_;
};

} // namespace tessel::list_editor
