/*
 * Builds the one command table on first use and answers lookups by linear search, so the order of
 * the four add calls carries through to the commands of a group.
 */
#include "shell/tables/command_table.h"

#include "shell/tables/command_rows.h"

#include <algorithm>
#include <cassert>

namespace tessel {
namespace {

const std::vector<CommandInfo>& all_rows()
{
    static const std::vector<CommandInfo> rows = [] {
        command_rows::Table table;
        add_common_commands(table);
        add_board_commands(table);
        add_circuit_commands(table);
        add_library_commands(table);
        return table.rows;
    }();
    return rows;
}

} // namespace

const CommandInfo& command_info(Command command)
{
    // The first matching row wins; a command without a row fails the assertion in debug builds.
    const auto row = std::ranges::find(all_rows(), command, &CommandInfo::command);
    assert(row != all_rows().end());
    return *row;
}

std::vector<Command> commands_of_group(Command group)
{
    std::vector<Command> commands;
    for (const CommandInfo& row : all_rows()) {
        if (row.group == group)
            commands.push_back(row.command);
    }
    return commands;
}

} // namespace tessel
