/*
 * Checks the wait in which an editor receives its commands, driven by menus, pointer and keys. A
 * small editor loops on the wait and notes each command and the pointer state after it, while
 * callbacks record moves and draw a band. Choices go through a queue, where a later one can
 * displace an earlier one.
 */
#include "shell/command_wait.h"

#include "graphics/drawing.h"
#include "graphics/screen.h"
#include "shell/command_routing.h"
#include "shell/menus.h"
#include "shell/mode_word.h"
#include "shell/module_screen.h"
#include "support/ui/app_driver.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An artwork editor that only notes what its wait returns.
class CommandWait : public testing::Test {
protected:
    void editor()
    {
        mod_init_graphics();
        mod_set_menu(MenuId::artwork_editor);
        mod_set_mode(ModeWord::artwork_editor);
        graf_set_redraw([] {
            // The right margin of 100 is set on each redraw; one test below depends on it.
            mod_clear_view();
            mod_set_view_margins({.right = 100});
        });
        graf_repaint();
        mod_set_move_callback([this](Point at) { moves.push_back(at); });
        mod_set_band_callback([](bool, Point at) {
            graf_move({0, 0});
            graf_draw(at);
        });
        // Never returns: the editor lives in the wait until the driver ends it.
        for (;;) {
            taken.push_back(mod_get_command());
            pointer = mod_pointer_state();
        }
    }

    std::vector<Command> taken;
    std::vector<Point> moves;
    PointerEvent pointer;
    // Must stay the last member: the editor writes to those above, which have to be built before
    // it starts and destroyed after it has gone.
    AppDriver app{[this] { editor(); }};
};

TEST_F(CommandWait, AnEditingCommandArrivesBehindItsGroupAndTakesTheMark)
{
    app.menu("Amend/Move Point");
    EXPECT_THAT(taken, ElementsAre(Command::group_amend, Command::amend_move_point));
    EXPECT_TRUE(app.menu_checked("Amend/Move Point"));

    app.menu("Hilight/Clear All");
    // Clearing takes the mark off the former command but does not get one itself.
    EXPECT_FALSE(app.menu_checked("Amend/Move Point"));
    EXPECT_FALSE(app.menu_checked("Hilight/Clear All"));
}

TEST_F(CommandWait, ALaterCommandReplacesAQueuedPair)
{
    // Both are chosen in one go, before the wait can take the first. The group command queued
    // ahead of it goes as well.
    app.run([] {
        ui_choose_command(Command::amend_move_point);
        ui_choose_command(Command::close);
    });
    EXPECT_THAT(taken, ElementsAre(Command::close));
}

TEST_F(CommandWait, MovesReachTheCallbackAndOnlyAClickEndsTheWait)
{
    app.move_to_pixel({30, 40});
    EXPECT_THAT(moves, ElementsAre(Point{30, 40}));
    EXPECT_THAT(taken, IsEmpty());

    app.click_pixel({50, 60}, Qt::RightButton);
    EXPECT_THAT(taken, ElementsAre(Command::click));
    EXPECT_EQ(pointer.at, (Point{50, 60}));
    EXPECT_EQ(pointer.buttons, button_right);
}

TEST_F(CommandWait, InTheMarginTheBandAndTheCallbackRestButClicksCount)
{
    // Ten pixels from the right edge, well inside the margin of 100.
    const int margin_x = mod_window_rect().high.x - 10;
    app.move_to_pixel({margin_x, 10});
    const QImage without_band = app.picture();

    app.move_to_pixel({200, 200});
    EXPECT_NE(app.picture(), without_band);

    app.move_to_pixel({margin_x, 20});
    // Cleared only once the pointer is back in the margin, so that just the move within it counts.
    moves.clear();
    app.move_to_pixel({margin_x, 30});
    EXPECT_EQ(app.picture(), without_band);
    EXPECT_THAT(moves, IsEmpty());

    app.click_pixel({margin_x, 30});
    EXPECT_THAT(taken, ElementsAre(Command::click));
}

TEST_F(CommandWait, KeysStillReachTheCallbackWhenTheViewHasShrunkFromUnderThePointer)
{
    app.move_to_pixel({30, 5});
    app.run([&] { app.front_window().resize(app.front_window().size() - QSize{0, 100}); });
    app.menu("Amend/Move Point");
    // The menu command has ended one wait, so the key falls into a new one.
    moves.clear();
    app.key(Qt::Key_Escape);
    // The pointer is now outside the view and is reported at its edge, with y 0 for 5.
    EXPECT_THAT(moves, ElementsAre(Point{30, 0}));
}

TEST(MenuWait, DropsWhatWasQueuedBeforeItButNotWhatWasSentLater)
{
    Command taken = Command::none;
    const AppDriver app{[&] {
        // Queued before the wait begins, and therefore dropped.
        mod_post_command(Command::exit);
        ui_choose_command_later(Command::create);
        taken = mod_get_menu_command();
    }};
    EXPECT_EQ(taken, Command::create);
}

} // namespace
} // namespace tessel
