// The wiring list as rows of texts. A net is a row with its name and five nodes, such as R12.3, and as many
// continuation rows as the rest of its nodes need.
#pragma once

#include "database/nets.h"
#include "lists/editor/list_model.h"

#include <array>

namespace tessel::list_editor {

class Lists;
struct PartRow;

constexpr int name_column = 0;
constexpr int first_node_column = 1;
constexpr int nodes_per_row = 5;
constexpr int last_node_column = nodes_per_row;

/// It means a name index.
using NameCell = MeaningCell<int>;

struct NodeCell : MeaningCell<NetPin> {
    using MeaningCell::MeaningCell;

    /// The texts before and after the first full stop.
    std::string_view reference() const;
    std::string_view pin() const;
    /// Whether the pin is written as one of 1 to `pin_count`.
    bool has_pin_up_to(int pin_count) const;
    bool is_on(const PartRow& part) const;
};

struct WireRow {
    NameCell name{};
    std::array<NodeCell, nodes_per_row> nodes{};
    bool continuation = false;
    bool selected = false;

    bool has_nodes() const;
    void make_continuation();
};

struct Net {
    NameCell name;
    std::vector<NodeCell> nodes;
};

class WiringList final : public RowList<WireRow> {
public:
    explicit WiringList(Lists& lists) : RowList({0, first_node_column}), lists_(lists) {}

    void load(const NetList& nets, const NetNames& names);
    /// Those that have nodes, in list order.
    std::vector<Net> nets() const;

    std::span<const Column> columns() const override;
    const Cell& cell(CellPosition at) const override;
    bool is_read_only(CellPosition at) const override;
    std::string as_text() const override;
    bool is_power_name(const std::string& name) const;

    /// Marks every node as valid or not.
    void ValidateAllNodes();
    bool has_invalid_nodes() const;
    bool UsesPart(const PartRow& part) const;
    /// Whether an outline with this many pins has every pin that the part's nodes name.
    bool CheckOutlinePins(const PartRow& part, int pin_count) const;

    /// Gives the node being typed its default prefix, for whoever reads the list in the middle of an edit.
    void complete_typed_node();

    void select_current() override;
    void paste_rows() override;
    void join_nets();
    void split_net();
    void group_signal_names();
    /// False when there is none.
    bool find_signal_name(std::string_view name) { return find(name, name_column, name_column); }
    bool find_node(std::string_view node) { return find(node, first_node_column, last_node_column); }

private:
    bool accept_edit() override;
    CellPosition destination(CellKey key, bool row_deleted) override;
    CellPosition arrive(CellPosition at) override;
    void take_selected_rows() override;

    void AddNet(const Net& net);
    NodeCell& current_node() { return current_row().nodes[cursor().column - first_node_column]; }
    bool any_node(auto condition) const
    {
        return std::ranges::any_of(rows_, [&](const WireRow& row) {
            return std::ranges::any_of(
                row.nodes, [&](const NodeCell& node) { return !node.empty() && condition(node); });
        });
    }
    std::string problem_with(const NodeCell& node) const;
    void drop_emptied_row();
    CellPosition next_cell();
    void clear_marks();
    bool find(std::string_view text, int first_column, int last_column);

    Lists& lists_;
};

} // namespace tessel::list_editor
