// Every scenario trusts the driver to do what a person does, and to refuse what a person could not.
#include "support/ui/app_driver.h"

#include "editing/ui/view.h"
#include "platform/ui/event_pump.h"
#include "platform/ui/message_box.h"
#include "shell/command_wait.h"
#include "shell/control_bar.h"
#include "shell/forms/form_dialog.h"
#include "shell/forms/form_list.h"
#include "shell/forms/form_panel.h"
#include "shell/module_screen.h"
#include "shell/reports/report_window.h"
#include "support/ui/widget_search.h"

#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace tessel {
namespace {

using testing::ElementsAre;

// Keeps a scenario's program at its command wait whatever commands come in, so that its body does
// not end while the test still works with it.
void wait_for_ever()
{
    for (;;)
        mod_get_menu_command();
}

TEST(AppDriver, FillsInADialogByItsLabels)
{
    // Declared before the driver, and so destroyed after it, because the body holds references to
    // them. The same order is kept in the other scenarios.
    int pad_size = 1;
    int via_size = 1;
    int layer = 0;
    bool mirrored = false;
    std::vector<int> ticked;
    std::optional<int> picked;
    AppDriver app{[&] {
        FormDialog dialog{"Sizes"};
        Form sizes = dialog.page("Sizes");
        sizes.group("Pads").integer("Size", pad_size, 0, 15);
        sizes.group("Vias").spin("Size", via_size, 0, 15);
        Form more = dialog.page("More");
        more.check("&Mirror && flip", mirrored);
        more.choice("Layer:", layer, {"Top", "Bottom"});
        FormList& parts = more.list("Parts");
        parts.set_lines({"R10\t4k7", "R1\t10k"});
        parts.add_check_boxes();
        dialog.run();
        ticked = parts.checked();
        picked = parts.selected();
    }};

    // 99 is outside 0..15, so OK brings up a message box instead of ending the dialog. Until that
    // is answered, the fields behind it must refuse input.
    app.fill("Pads/Size", "99");
    app.fill("Vias/Size", "12");
    app.press("OK");
    EXPECT_THROW(app.fill("Pads/Size", "3"), DriverError);
    app.answer();
    app.fill("Pads/Size", "3");
    EXPECT_EQ(app.value("Vias/Size"), "12");

    // The box is on a page not yet turned to, so it can't be used. Its label is written "&Mirror
    // && flip": the single & marks the shortcut and the double one stands for a real &.
    EXPECT_THROW(app.check("Mirror & flip"), DriverError);
    app.page("More");
    app.check("Mirror & flip");
    app.choose("Layer", "Bottom");
    app.tick("R1");
    app.pick("R10");
    EXPECT_THAT(app.lines(), ElementsAre("R10\t4k7", "R1\t10k"));
    app.press("OK");

    EXPECT_EQ(std::tuple(pad_size, via_size, layer, mirrored), std::tuple(3, 12, 1, true));
    EXPECT_THAT(ticked, ElementsAre(1));
    EXPECT_EQ(picked, 0);
}

TEST(AppDriver, WorksAControlBarAndTheFileChooser)
{
    int height = 0;
    std::string chosen;
    AppDriver app{[&] {
        ControlBar bar{"Text"};
        auto* panel = new FormPanel;
        panel->form().integer("Height", height, 0, 500);
        bar.addWidget(panel);
        mod_get_menu_command();
        chosen = choose_file({.kind = PathKind::new_file}).value().path;
    }};
    app.fill("Height", "60");
    // No OK is pressed here: leaving the field is enough for a control bar to store the value.
    EXPECT_EQ(height, 60);

    // The command ends the body's wait, and the body then opens the chooser.
    app.menu("File/Open Job");
    app.choose_file(app.home().path("board.t2"));
    EXPECT_EQ(chosen, app.home().path("board.t2"));
}

TEST(AppDriver, ClicksAtABoardPositionAndReadsAReport)
{
    const Point pad{1003, 771};
    Point clicked;
    AppDriver app{[&] {
        mod_init_graphics();
        view_set_origin({800, 600});
        view_set_zoom(6);
        mod_get_command();
        clicked = view_px_to_world(mod_pointer_state().at);
        ui_report_show("Pad report", "One pad\n");
        wait_for_ever();
    }};
    // Far outside the picture at this zoom, so the driver must throw rather than send the click.
    EXPECT_THROW(app.click({30000, 30000}), DriverError);
    app.click(pad);
    // The position goes to a whole pixel and back, so rounding may shift it: x from 1002 to 1004
    // and y from 770 to 772 pass.
    EXPECT_TRUE((Box{pad, pad}.grown(1).contains(clicked)));

    EXPECT_EQ(app.report("Pad"), "One pad\n");
    app.use_window("Pad report");
    app.close_window();
    EXPECT_THROW(app.report("Pad"), DriverError);
}

TEST(AppDriver, RefusesGreyedItemsAndAViewBehindADialog)
{
    AppDriver app{wait_for_ever};
    EXPECT_THROW(app.menu("File/Save"), DriverError);
    EXPECT_THROW(app.tool("Save"), DriverError);
    app.menu("Help/About tessel2");
    // The dialog opened from the Help menu is now in front, so both the view and the menus are out
    // of reach.
    EXPECT_THROW(app.click_pixel({5, 5}), DriverError);
    EXPECT_THROW(app.menu("File/Exit"), DriverError);
}

TEST(AppDriver, FailsOnAMessageBoxLeftOpen)
{
    // The driver lives only within this statement, so a failure reported while it is destroyed is
    // caught as well. The failure text must name the message.
    EXPECT_NONFATAL_FAILURE(AppDriver{[] { show_error("Disk full"); }}, "Disk full");
}

TEST(AppDriver, ActsDuringALongRunAndWaitsForTimers)
{
    bool running = false;
    bool rung = false;
    AppDriver app{[&] {
        mod_get_menu_command();
        for (running = true; !mod_command_waiting();)
            pump_pending();
        running = false;
        QTimer::singleShot(20, [&] { rung = true; });
        wait_for_ever();
    }};
    // Set before the command that starts the run, since the program does not wait for input during
    // the loop and the driver would otherwise get control back only after it.
    app.interrupt_when([&] { return running; });
    app.menu("File/New Job");
    EXPECT_TRUE(running);
    app.menu("File/Exit");
    EXPECT_FALSE(running);
    // The program is already idle while the timer runs, so idleness alone would not show that it
    // has rung.
    app.wait_until([&] { return rung; });
}

} // namespace
} // namespace tessel
