/*
 * Maps references and ident texts to part rows, so that resolving a node takes no search through
 * the list. The constructor fills both maps, `part_of()` chooses between them by whether the node
 * still has its meaning, and `IsNodeValid()` adds the pin check.
 */
#include "lists/editor/part_index.h"

namespace tessel::list_editor {
namespace {

const PartRow* look_up(const auto& parts, const auto& key)
{
    const auto found = parts.find(key);
    return found == parts.end() ? nullptr : found->second;
}

} // namespace

PartIndex::PartIndex(const Lists& lists) : lists_(lists)
{
    for (const PartRow& row : lists.parts.rows()) {
        // Where two rows share a key, `emplace` keeps the first.
        if (const auto ref = row.ident.meaning())
            by_reference_.emplace(ref->packed(), &row);
        if (!row.ident.empty())
            by_ident_.emplace(row.ident.text, &row);
    }
}

const PartRow* PartIndex::part_of(const NodeCell& node) const
{
    const auto loaded = node.meaning();
    return loaded ? look_up(by_reference_, loaded->part.packed()) : look_up(by_ident_, node.reference());
}

bool PartIndex::IsNodeValid(const NodeCell& node) const
{
    if (node.empty())
        return true;
    const PartRow* part = part_of(node);
    return part && node.has_pin_up_to(lists_.OutlinePins(part->outline.text));
}

} // namespace tessel::list_editor
