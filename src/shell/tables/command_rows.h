// The notation in which the rows of the command table are written.
#pragma once

#include "shell/tables/command_table.h"

#include <initializer_list>
#include <vector>

namespace tessel::command_rows {

struct Row {
    CommandInfo info;

    /// Enabled only in these modes, and never during a rip-up routing run.
    Row in(ModeBits modes)
    {
        info.modes = modes;
        return when(RouterState::idle);
    }

    Row when(RouterState router)
    {
        info.router = router;
        return *this;
    }

    Row at_once()
    {
        info.delivery = Delivery::at_once;
        return *this;
    }

    Row posts_only(Command group)
    {
        info.group = group;
        info.delivery = Delivery::group_only;
        return *this;
    }
};

inline Row item(Command command, const char* text, const char* help = "")
{
    return {{.command = command, .text = text, .help = help}};
}

/// A command that stays checked while it is the last command.
inline Row tool(Command command, const char* text, const char* help = "")
{
    return {{.command = command, .text = text, .help = help, .marked_when_last = true}};
}

struct Table {
    std::vector<CommandInfo> rows;

    void add(std::initializer_list<Row> lone_rows)
    {
        for (const Row& row : lone_rows)
            rows.push_back(row.info);
    }

    void add(Command group, std::initializer_list<Row> group_rows)
    {
        for (const Row& row : group_rows)
            rows.emplace_back(row.info).group = group;
    }
};

void add_common_commands(Table& table);
void add_board_commands(Table& table);
void add_circuit_commands(Table& table);
void add_library_commands(Table& table);

} // namespace tessel::command_rows
