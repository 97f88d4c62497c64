/*
 * Sets up the window of the wiring list: its titles, cell colours and command handlers, which pass
 * the work on to the `WiringList` that the window refers to. Joining and splitting carry the
 * condition that a cell is being edited, since both act on the cursor's row. The two searches ask
 * for a text first, do nothing when the answer is empty, and tell the user when no cell matches.
 */
#include "lists/editor/ui/wiring_window.h"

#include "shell/dialogs/pick_dialogs.h"

namespace tessel::list_editor {
namespace {

// A power name is blue, and in a selected row white on blue, so that it still stands out from the
// yellow of the other selected cells.
CellColours wiring_colours(const WiringList& wiring, CellPosition at)
{
    const bool power = at.column == name_column && wiring.is_power_name(wiring.cell(at).text);
    if (wiring.is_selected(at.row))
        return power ? CellColours{Qt::white, Qt::blue} : CellColours{.background = Qt::yellow};
    return power ? CellColours{.text = Qt::blue} : CellColours{};
}

} // namespace

CWirelistEditor::CWirelistEditor(WiringList& wiring)
    : ListWindow(wiring, "Wiring List", "Tessel 2 Wiring List",
                 {.heading_alignment = Qt::AlignHCenter,
                  .colours = [&wiring](CellPosition at) { return wiring_colours(wiring, at); }}),
      wiring_(wiring)
{
    const auto editing = [this] { return wiring_.is_editing(); };
    handle(ListCommand::join_nets, {[this] { wiring_.join_nets(); }, editing});
    handle(ListCommand::split_net, {[this] { wiring_.split_net(); }, editing});
    handle(ListCommand::find_signal_name, {[this] { find_signal_name(); }});
    handle(ListCommand::find_node, {[this] { find_node(); }});
    handle(ListCommand::group_signal_names, {[this] { wiring_.group_signal_names(); }});
}

void CWirelistEditor::find_signal_name()
{
    const CQuestionDialog question{.caption = "Find Signal Name",
                                   .prompt = "Please enter signal name",
                                   .max_length = max_net_name_length,
                                   .upper_case = true};
    const std::string name = question.run().value_or("");
    if (!name.empty() && !wiring_.find_signal_name(name))
        say_not_found(name, question.caption);
}

void CWirelistEditor::find_node()
{
    const std::string node = ask_what_to_find("Find Wirelist Node");
    if (!node.empty() && !wiring_.find_node(node))
        say_not_found(node, "Find Node");
}

} // namespace tessel::list_editor
