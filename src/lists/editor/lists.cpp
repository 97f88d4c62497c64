/*
 * Turns the design's records into two editable lists and back, and answers what either list needs
 * to know of the library, the prefixes, the other list or the user. Nodes are checked once both
 * lists are loaded, because a node is judged by its part's outline. `finish()` returns new records
 * and copied names, so the caller decides what becomes of the design.
 */
#include "lists/editor/lists.h"

#include "lists/editor/net_names.h"
#include "lists/editor/part_index.h"
#include "platform/text.h"

#include <set>

namespace tessel::list_editor {
namespace {

bool is_storable(PartRef ref)
{
    return ref.prefix != 0 && ref.number >= 1 && ref.number <= max_part_number;
}

/// Nothing for a typed node that the job could only hold as some other pin.
std::optional<NetPin> stored_pin(const NodeCell& node, const PartIndex& parts,
                                 const PartPrefixTable& prefixes)
{
    // An unchanged node goes back exactly as loaded, without the range check below.
    if (node.meaning())
        return node.meaning();
    const int pin = leading_int(node.pin());
    if (pin < 1 || pin > max_pin_number)
        return std::nullopt;
    // The part row's own reference comes first, because a prefix looked up by text could be
    // another one with the same letters.
    if (const PartRow* part = parts.part_of(node); part && part->ident.meaning())
        return NetPin{*part->ident.meaning(), pin};
    // With no such part in the list, the text alone decides: R7 is still stored if R is a known
    // prefix.
    const PartRef ref{job_part_prefix_index(prefixes, node.reference()),
                      job_part_ref_number(node.reference())};
    return is_storable(ref) ? std::optional{NetPin{ref, pin}} : std::nullopt;
}

} // namespace

Lists::Lists(Design& design, bool metric, ListDialogue dialogue)
    : design_(design), metric_(metric), dialogue_(std::move(dialogue))
{
    parts.load(design.parts);
    wiring.load(design.nets, design.names);
    wiring.ValidateAllNodes();
}

void Lists::report_errors() const
{
    if (parts.has_bad_outlines())
        complain("Bad outlines detected in parts list");
    if (wiring.has_invalid_nodes())
        complain("Errors detected in wiring list");
}

EditedLists Lists::finish()
{
    // A refusal needs no answer here: the parts list has by then blanked the refused ident or
    // outline, and `records()` passes over rows without a reference.
    parts.end_edit();
    wiring.end_edit();

    EditedLists edited{parts.records(), {}, design_.names};
    const PartIndex index{*this};
    for (const Net& net : wiring.nets()) {
        NetRecord record;
        for (const NodeCell& node : net.nodes) {
            if (const auto pin = stored_pin(node, index, prefixes()))
                record.pins.push_back(*pin);
            else
                complain(strprintf("'%s' cannot be stored and has been left out", node.text.c_str()),
                         "Bad wiring node");
        }
        // Comes before the name lookup, so that a net left without pins adds no name.
        if (record.pins.empty())
            continue;
        // A new name is appended to `edited.names`, so a second net typed with that name finds the
        // entry and shares its index.
        const auto loaded_index = net.name.meaning();
        record.name_index =
            loaded_index ? *loaded_index : pw_net_name_index(net.name.text, edited.names, power_names());
        edited.nets.push_back(std::move(record));
    }
    return edited;
}

std::string Lists::unused_pins_report() const
{
    constexpr int pins_per_line = 6;
    const PartIndex index{*this};
    std::set<std::pair<const PartRow*, std::string_view>> used;
    // Nodes without a part enter the set under a null row, which can't match a part below.
    for (const WireRow& row : wiring.rows())
        for (const NodeCell& node : row.nodes)
            used.emplace(index.part_of(node), node.pin());

    std::string text;
    int count = 0;
    for (const PartRow& part : parts.rows()) {
        const int pin_count = part.ident.empty() ? 0 : OutlinePins(part.outline.text);
        for (int pin = 1; pin <= pin_count; ++pin) {
            if (used.contains({&part, std::to_string(pin)}))
                continue;
            text += strprintf("%s.%d\t", part.ident.text.c_str(), pin);
            if (++count % pins_per_line == 0)
                text += '\n';
        }
    }
    // Closes a line that isn't full. After 8 pins the loop has broken the line at the sixth and
    // this ends the second; after 12 nothing is left to end.
    if (count % pins_per_line != 0)
        text += '\n';
    return count == 0 ? "" : "Unused pins report :-\n\n" + text;
}

const OutlineRecord* Lists::outline(const std::string& name) const
{
    // A new entry starts as null, so a name that isn't found is remembered too and not searched
    // for again. Entries are not refreshed: the design's outlines must stay as they are while the
    // lists exist.
    const auto [entry, is_new] = outline_cache_.try_emplace(name);
    if (is_new && !name.empty())
        entry->second = job_find_outline_rec(design_.outlines, name);
    return entry->second;
}

int Lists::OutlinePins(const std::string& name) const
{
    const OutlineRecord* record = outline(name);
    return record ? record->pad_count() : 0;
}

std::optional<PartRef> Lists::pw_check_part_ident(const std::string& ident)
{
    const PartRef ref{job_part_prefix_index_add(design_.parameters.prefixes, ident, dialogue_.ask),
                      job_part_ref_number(ident)};
    return is_storable(ref) ? std::optional{ref} : std::nullopt;
}

std::optional<std::string> Lists::pw_check_outline(const std::string& name) const
{
    if (const OutlineRecord* known = outline(name))
        return known->name;
    std::vector<std::string> names;
    for (const OutlineRecord& record : design_.outlines)
        names.push_back(record.name);
    return dialogue_.pick_outline(names);
}

bool Lists::ConfirmOutlineChange(const PartRow& part, const std::string& outline_name) const
{
    // The question is put only when `CheckOutlinePins` gives false; a yes lets the outline through
    // all the same.
    return wiring.CheckOutlinePins(part, OutlinePins(outline_name)) ||
           confirm(
               strprintf("Setting %s outline to '%s' will cause\ncause invalid pin references in the wiring "
                         "list\n\nAre you sure you want to use this outline setting ?",
                         part.ident.text.c_str(), outline_name.c_str()),
               "Part outline warning");
}

void Lists::complain(const std::string& text, const std::string& caption) const
{
    dialogue_.ask({UserQuestion::Kind::error, caption, text});
}

bool Lists::confirm(const std::string& text, const std::string& caption) const
{
    return dialogue_.ask({UserQuestion::Kind::yes_no, caption, text});
}

} // namespace tessel::list_editor
