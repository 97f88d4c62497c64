/*
 * Drives the user grid dialog by its field and button names to see where a bad pitch is refused:
 * on leaving a field, on OK and on a change of units. The fixture opens the dialog in its
 * constructor, so each test starts with 100 by 100 in inches. The result is an optional that stays
 * empty until the dialog returns.
 */
#include "editing/ui/user_grid_dialog.h"

#include "support/ui/app_driver.h"

#include <QLineEdit>

#include <gmock/gmock.h>

namespace tessel {
namespace {

/// A bad pitch is named in the error line, and the user is taken back to it.
class UserGridDialogTest : public testing::Test {
protected:
    UserGridDialogTest()
    {
        app.run([this] { accepted = grid_ask_user_pitch(grid, false); });
    }

    /// The edit that has the focus, if all its text is selected.
    std::string selected_field() const
    {
        // The cast gives null when the focus is not on a line edit. An empty edit counts as
        // selected, since both texts are then empty.
        const auto* edit = qobject_cast<const QLineEdit*>(app.front_window().focusWidget());
        return edit && edit->selectedText() == edit->text() ? edit->accessibleName().toStdString() : "";
    }

    AppDriver app;
    UserGrid grid{UserGrid::inches, 100, 100};
    std::optional<bool> accepted;
};

TEST_F(UserGridDialogTest, APitchLeftBadTakesTheUserBack)
{
    app.fill("X Pitch", "0");
    EXPECT_EQ(selected_field(), "X Pitch");
    EXPECT_EQ(app.value("Status"), "Pitch value must be > 0");

    app.fill("X Pitch", "0.2");
    app.fill("Y Pitch", "32");
    EXPECT_EQ(selected_field(), "Y Pitch");
    EXPECT_EQ(app.value("Status"), "Grid interval must be <32.000");

    // X had already been accepted as 0.2, yet Cancel must leave the grid at 100.
    app.press("Cancel");
    EXPECT_EQ(accepted, false);
    EXPECT_EQ(grid.pitch_x, 100);
}

TEST_F(UserGridDialogTest, OkNamesOnlyTheFirstBadPitchAndStaysOpen)
{
    app.fill("Y Pitch", "40");
    app.fill("X Pitch", "-1");
    app.press("OK");
    EXPECT_EQ(app.dialog(), "User Defined Grid");
    EXPECT_EQ(selected_field(), "X Pitch");
    EXPECT_EQ(app.value("Status"), "Pitch value must be > 0");
    // This tests the optional, not the answer in it: it is empty while the dialog is open.
    EXPECT_FALSE(accepted);

    app.fill("X Pitch", "0.25");
    app.fill("Y Pitch", "0.5");
    app.press("OK");
    EXPECT_EQ(accepted, true);
    EXPECT_EQ(std::tuple(grid.units, grid.pitch_x, grid.pitch_y), std::tuple(UserGrid::inches, 250, 500));
}

TEST_F(UserGridDialogTest, ChangingTheUnitsChecksBothPitchesAgain)
{
    app.fill("X Pitch", "1.234");
    app.fill("Y Pitch", "0.004");
    app.check("mm");
    // The typed number is kept, not converted from inches, but loses its third decimal. At that
    // step 0.004 comes to zero, so Y is refused.
    EXPECT_EQ(app.value("X Pitch"), "1.230");
    EXPECT_EQ(selected_field(), "Y Pitch");
    EXPECT_TRUE(app.shows("Pitch value must be > 0"));

    app.fill("Y Pitch", "0.5");
    app.press("OK");
    EXPECT_EQ(std::tuple(grid.units, grid.pitch_x, grid.pitch_y),
              std::tuple(UserGrid::millimetres, 1230, 500));
}

} // namespace
} // namespace tessel
