/*
 * Runs the full zoom in an editor whose redraw callback notes the last command, which must be set
 * during the redraw and cleared once the command has returned.
 */
#include "editing/ui/view_commands.h"

#include "editing/ui/editor.h"
#include "shell/command_queue.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

TEST(ViewCommands, FullIsTheLastCommandWhileItRedraws)
{
    std::vector<Command> marked;
    const AppDriver app{[&] {
        const EditorScope editor{
            {.redraw = [&] { marked.push_back(mod_last_command()); }, .view = datum_view_rules([] {
                                                                          return Point{16000, 16000};
                                                                      })}};
        view_run_command(Command::zoom_full);
        EXPECT_EQ(mod_last_command(), Command::none);
    }};
    // A single element also proves that the command redraws just once.
    EXPECT_THAT(marked, testing::ElementsAre(Command::zoom_full));
}

} // namespace
} // namespace tessel
