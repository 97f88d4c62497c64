// Loading, reading and typing in the wiring list.
#include "lists/editor/wiring_list.h"

#include "database/text_helpers.h"
#include "lists/editor/lists.h"
#include "lists/editor/part_index.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace tessel::list_editor {
namespace {

constexpr std::string_view default_prefix = "IC";

constexpr Column node_column{.heading = "", .width = 10, .max_length = 12, .upper_case = true};
constexpr Column wiring_columns[] = {
    {.heading = "Sig. Name", .width = 10, .max_length = max_net_name_length, .upper_case = true},
    node_column,
    node_column,
    node_column,
    node_column,
    node_column,
};

// Moves the filled nodes to the left in their order, so R1.1, empty, R2.3 becomes R1.1, R2.3,
// empty. The cells behind them must be cleared, since `remove_if` leaves unspecified values there.
void pack_nodes(WireRow& row)
{
    const auto spare = std::remove_if(row.nodes.begin(), row.nodes.end(), std::mem_fn(&Cell::empty));
    std::fill(spare, row.nodes.end(), NodeCell{});
}

} // namespace

std::string_view NodeCell::reference() const
{
    // Without a full stop `find` gives `npos`, and the whole text is the reference.
    return std::string_view{text}.substr(0, text.find('.'));
}

std::string_view NodeCell::pin() const
{
    const size_t stop = text.find('.');
    return stop == text.npos ? std::string_view{} : std::string_view{text}.substr(stop + 1);
}

bool NodeCell::has_pin_up_to(int pin_count) const
{
    const int number = leading_int(pin());
    // The number is written back and compared, which refuses 03 and 3A although both begin with
    // digits.
    return number >= 1 && number <= pin_count && std::to_string(number) == pin();
}

bool NodeCell::is_on(const PartRow& part) const
{
    // A node that has a meaning is matched by its part and not by its text. One without a meaning
    // has only its reference to go by, in any case of letters.
    if (const auto loaded = meaning())
        return loaded->part == part.ident.meaning();
    return equal_ignoring_case(reference(), part.ident.text);
}

bool WireRow::has_nodes() const
{
    return !std::ranges::all_of(nodes, &Cell::empty);
}

void WireRow::make_continuation()
{
    name = {"Contd->", unnamed_net};
    continuation = true;
}

std::span<const Column> WiringList::columns() const
{
    return wiring_columns;
}

const Cell& WiringList::cell(CellPosition at) const
{
    if (at.column == name_column)
        return rows_[at.row].name;
    return rows_[at.row].nodes[at.column - first_node_column];
}

bool WiringList::is_read_only(CellPosition at) const
{
    // The name cell of a continuation row holds a marker and no name, so it can't be typed over.
    return at.column == name_column && rows_[at.row].continuation;
}

bool WiringList::is_power_name(const std::string& name) const
{
    return !name.empty() && std::ranges::count(lists_.power_names(), name) > 0;
}

void WiringList::load(const NetList& nets, const NetNames& names)
{
    for (const NetRecord& record : nets) {
        const std::string name = net_name_text(record.name_index, names, lists_.power_names());
        Net net{{vdu_upcase_trim(name), record.name_index}, {}};
        for (const NetPin pin : record.pins)
            net.nodes.emplace_back(job_pin_ref_text(lists_.prefixes(), pin.part, pin.pin), pin);
        AddNet(net);
    }
    // A free row for typing the next net, which also gives the cursor a place when there are no
    // nets at all.
    rows_.emplace_back();
}

// A net of 12 nodes takes three rows: the named one with five nodes, a continuation with five and
// another with two. A net without nodes adds no row.
void WiringList::AddNet(const Net& net)
{
    for (size_t index = 0; index < net.nodes.size(); ++index) {
        if (index == 0)
            rows_.push_back({.name = net.name});
        else if (index % nodes_per_row == 0)
            rows_.emplace_back().make_continuation();
        rows_.back().nodes[index % nodes_per_row] = net.nodes[index];
    }
}

std::vector<Net> WiringList::nets() const
{
    std::vector<Net> nets;
    for (const WireRow& row : rows_) {
        // A continuation row at the very top has no net above it, so it starts an unnamed one
        // instead of reaching for a net that isn't there.
        if (!row.continuation || nets.empty())
            nets.push_back({row.continuation ? NameCell{} : row.name, {}});
        std::ranges::remove_copy_if(row.nodes, std::back_inserter(nets.back().nodes), &Cell::empty);
    }
    std::erase_if(nets, [](const Net& net) { return net.nodes.empty(); });
    return nets;
}

std::string WiringList::as_text() const
{
    std::string text;
    for (const WireRow& row : rows_) {
        text += strprintf("%-10s", row.name.text.c_str());
        for (const NodeCell& node : row.nodes)
            text += strprintf("%-12s", node.text.c_str());
        text += '\n';
    }
    return text;
}

void WiringList::ValidateAllNodes()
{
    // The index is built once for the whole pass. The marks describe the parts as they were then,
    // so a later change of the parts needs another pass.
    const PartIndex parts{lists_};
    for (WireRow& row : rows_)
        for (NodeCell& node : row.nodes)
            node.invalid = !parts.IsNodeValid(node);
}

bool WiringList::has_invalid_nodes() const
{
    return any_node([](const NodeCell& node) { return node.invalid; });
}

bool WiringList::UsesPart(const PartRow& part) const
{
    return any_node([&](const NodeCell& node) { return node.is_on(part); });
}

// This is also true of a part that no node names.
bool WiringList::CheckOutlinePins(const PartRow& part, int pin_count) const
{
    return !any_node(
        [&](const NodeCell& node) { return node.is_on(part) && !node.has_pin_up_to(pin_count); });
}

void WiringList::complete_typed_node()
{
    // A typed 12.3 becomes IC12.3, while .3 names no part and is cleared. The empty reference is
    // dealt with first, so `front` has a character to read. A node that already has a meaning gets
    // no prefix.
    if (!is_editing() || cursor().column == name_column)
        return;
    NodeCell& node = current_node();
    if (node.reference().empty())
        node.text.clear();
    else if (!node.meaning() && std::isdigit(static_cast<unsigned char>(node.text.front())))
        node.text.insert(0, default_prefix);
}

// Gives the first problem in the order part, pin, double use, or an empty text when the node is
// good.
std::string WiringList::problem_with(const NodeCell& node) const
{
    const PartIndex parts{lists_};
    const std::string reference{node.reference()};
    if (!parts.part_of(node))
        return strprintf("Part '%s' does not exist", reference.c_str());
    if (!parts.IsNodeValid(node))
        return strprintf("No such pin as '%s' on part '%s'", std::string{node.pin()}.c_str(),
                         reference.c_str());
    // Nodes are compared by the part that they lead to and not by their reference text. The node
    // is told from the others by its address, so `node` must be the one in the rows and not a
    // copy, or it would count as its own double.
    const bool used = any_node([&](const NodeCell& other) {
        return &other != &node && other.pin() == node.pin() && parts.part_of(other) == parts.part_of(node);
    });
    return used ? strprintf("'%s' is already used", node.text.c_str()) : "";
}

// A bad node is reported and stays in its cell as typed, apart from the default prefix. A good one
// may lead to its row being packed or even dropped, so callers can't rely on the cursor's row
// still being the same net.
bool WiringList::accept_edit()
{
    complete_typed_node();
    if (cursor().column != name_column && !current_node().empty()) {
        if (const std::string problem = problem_with(current_node()); !problem.empty()) {
            lists_.complain(problem, "Bad wiring node");
            return false;
        }
    }
    current_cell().invalid = false;
    pack_nodes(current_row());
    if (!current_row().has_nodes())
        drop_emptied_row();
    return true;
}

/// The last row stays, so the cursor is always left on a row.
void WiringList::drop_emptied_row()
{
    const auto row = rows_.begin() + cursor().row;
    const auto next = row + 1;
    if (next == rows_.end()) {
        // A continuation row at the end of the list turns into a plain empty row, ready for a new
        // net. A row that starts a net keeps its name.
        if (row->continuation)
            *row = {};
        return;
    }
    // When the first row of a longer net goes, the next row takes over its name. Left as a
    // continuation, that row would fall to the net above.
    if (!row->continuation && next->continuation) {
        next->continuation = false;
        next->name = row->name;
    }
    rows_.erase(row);
}

CellPosition WiringList::next_cell()
{
    const auto [row, column] = cursor();
    // The cursor doesn't go past an empty node, so a row is filled from the left without gaps.
    if (column != name_column && current_node().empty())
        return cursor();
    if (column < last_node_column)
        return {row, column + 1};
    // Behind the fifth node a continuation row is inserted directly below, which also makes room
    // in the middle of a longer net.
    rows_.emplace(rows_.begin() + row + 1)->make_continuation();
    return {row + 1, first_node_column};
}

CellPosition WiringList::destination(CellKey key, bool row_deleted)
{
    const auto [row, column] = cursor();
    switch (key) {
    case CellKey::next:
        // After a row was deleted, the cursor's row number already means the row that followed, so
        // there is no need to step on.
        return row_deleted ? cursor() : next_cell();
    case CellKey::previous:
        return {row, std::max(column - 1, 0)};
    case CellKey::up:
        return {row - 1, column};
    case CellKey::down:
    case CellKey::enter:
        break;
    }
    // Enter goes to the first node of the row below, while down keeps its column.
    const int column_below = key == CellKey::enter ? first_node_column : column;
    if (row_deleted)
        return {row, column_below};
    // Below the last row a new one is opened, but only if the last has nodes, so that empty rows
    // don't pile up.
    if (row == row_count() - 1) {
        if (!current_row().has_nodes())
            return cursor();
        rows_.emplace_back();
    }
    return {row + 1, column_below};
}

CellPosition WiringList::arrive(CellPosition at)
{
    clear_marks();
    // Rows may have been deleted since the target was worked out, so it is held to the last row.
    at.row = std::min(at.row, row_count() - 1);
    // The cursor goes no further right than the first free node. In a row with two nodes, a move
    // to column 4 ends in column 3.
    while (at.column > first_node_column && cell({at.row, at.column - 1}).empty())
        --at.column;
    return at;
}

void WiringList::clear_marks()
{
    for (WireRow& row : rows_)
        row.selected = false;
}

} // namespace tessel::list_editor
