/*
 * Drives forms through the application driver and checks when edited text reaches the caller's
 * variables. The fixture's open() starts a two-page dialog bound to one Settings object; a test
 * then fills fields, presses a button and compares that object with a default one. The last test
 * uses a panel in a control bar instead, where an accepted value is stored without a button.
 */
#include "database/job.h"
#include "shell/command_wait.h"
#include "shell/control_bar.h"
#include "shell/forms/form_dialog.h"
#include "shell/forms/form_panel.h"
#include "support/ui/app_driver.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

enum class Shape { round = 1, square };

struct Settings {
    int pitch = 1;
    int count = 5;
    double scale = 1.0 / 3;
    std::string name = "A";
    // Bit 0x80 has no widget. Ticking Counted must give 0x81, which shows that the other bits
    // survive the store.
    uint8_t flags = 0x80;
    Shape shape = Shape::round;
    // Matches neither entry of the Mode list, so an OK that leaves Mode alone must keep 77, while
    // choosing Slow stores its index, 1.
    int unknown_choice = 77;

    bool operator==(const Settings&) const = default;
};

class Forms : public testing::Test {
protected:
    void open(DialogButtons buttons = DialogButtons::ok_cancel)
    {
        // The dialog is still open when open() returns, so buttons is captured by value.
        app.run([this, buttons] {
            FormDialog dialog{"Settings", buttons};
            Form first = dialog.page("First");
            first.length("Pitch", settings.pitch, {.min = 1, .max = 255});
            auto& counted = first.check("Counted", bit_of(settings.flags, 1));
            // Asks the check box itself, because settings.flags does not change until the dialog
            // stores.
            first.integer("Count", settings.count, 1, 9).enabled_when([&] { return counted.value(); });
            first.real("Scale", settings.scale, 0.1, 100, "%.2f");
            Form second = dialog.page("Second");
            second.text("Name", settings.name, 4, LetterCase::upper)
                .check([](const std::string& name) { return name == "X" ? "X is no name" : ""; },
                       Wording::as_given);
            second.radios("Shape", settings.shape, {"Round", "Square"}, 1);
            second.choice("Mode", settings.unknown_choice, {"Fast", "Slow"});
            dialog.run();
        });
    }

    // Declared before app and so destroyed after it, because an open dialog refers to these
    // values.
    Settings settings;
    AppDriver app;
};

TEST_F(Forms, StoreOnOkAndNotBefore)
{
    // Cancel goes first: the comparison before the second button press then also proves that
    // Cancel stored nothing.
    for (const char* button : {"Cancel", "OK"}) {
        open();
        app.fill("Pitch", ".1");
        EXPECT_EQ(app.value("Pitch"), "0.100");
        app.check("Counted");
        app.fill("Count", "7");
        app.page("Second");
        app.check("Square");
        app.choose("Mode", "Slow");
        app.fill("Name", "abcde");
        EXPECT_EQ(settings, Settings{});
        app.press(button);
    }
    EXPECT_EQ(settings, (Settings{100, 7, 1.0 / 3, "ABCD", 0x81, Shape::square, 1}));
}

TEST_F(Forms, KeepUntouchedValuesThatTheyCanOnlyShowRounded)
{
    // In metric, 1 thou is 0.0254 mm and is shown as 0,05, which read back would be 2 thou. Typing
    // the text already shown must therefore leave the stored value alone.
    job().metric = true;
    open();
    EXPECT_EQ(app.value("Pitch"), "0,05");
    app.fill("Pitch", "0,05");
    app.press("OK");
    EXPECT_EQ(settings, Settings{});

    open();
    app.fill("Pitch", "6,50"); // The upper limit as it is shown, though a thou more.
    app.press("OK");
    EXPECT_EQ(settings.pitch, 255);
}

TEST_F(Forms, RefuseABadFieldOnLeavingAndOnOkButNeverBlockCancel)
{
    open();
    app.check("Counted");
    app.fill("Count", "10");
    EXPECT_EQ(app.value("Status"), "Count: Please enter an integer between 1 and 9.");
    app.page("Second");
    app.fill("Name", "x"); // A dialog's own words stand alone.
    EXPECT_EQ(app.value("Status"), "X is no name");
    app.fill("Name", "y");
    app.press("OK");
    EXPECT_EQ(app.answer(), "Please enter an integer between 1 and 9.");
    app.type("x"); // Its page is back in front, and its text selected.
    EXPECT_EQ(app.value("Count"), "x");
    app.press("Cancel");
    EXPECT_EQ(app.dialog(), "");
    EXPECT_EQ(settings, Settings{});
}

TEST_F(Forms, DoNotValidateAGreyedField)
{
    open();
    EXPECT_FALSE(app.is_enabled("Count"));
    app.check("Counted");
    app.fill("Count", "10");
    // Greys Count while it still holds the out-of-range 10. OK must then close the dialog and keep
    // the old 5.
    app.check("Counted", false);
    app.press("OK");
    EXPECT_EQ(app.dialog(), "");
    EXPECT_EQ(settings.count, 5);
}

TEST_F(Forms, WithCloseStayOpenOnEnterAndStoreOnEscape)
{
    open(DialogButtons::close);
    app.focus("Pitch");
    app.type("0.2\n");
    EXPECT_EQ(app.dialog(), "Settings");
    app.key(Qt::Key_Escape);
    EXPECT_EQ(settings.pitch, 200);
}

TEST(FormPanels, StoreAtOnceAndGoBackOnARefusal)
{
    int height = 50;
    int layer = 1;
    AppDriver app{[&] {
        ControlBar bar{"Text"};
        auto* panel = new FormPanel;
        panel->form().length("Height", height).check(must_be_positive);
        panel->form().spin("Layer", layer, 0, 15);
        bar.addWidget(panel);
        // Waits for a command, which keeps the local bar and its panel alive while the test works
        // on them.
        mod_get_menu_command();
    }};
    app.fill("Layer", "12");
    app.fill("Height", "0.08");
    EXPECT_EQ(layer, 12);
    EXPECT_EQ(height, 80);

    app.fill("Height", "0");
    EXPECT_EQ(app.answer(), "Zero value not allowed");
    EXPECT_EQ(app.value("Height"), "0.080");
    EXPECT_EQ(height, 80);
}

} // namespace
} // namespace tessel
