// The device and outline libraries and their editors, used as a designer would.
#include "database/config.h"
#include "database/files/master_files.h"
#include "database/job.h"
#include "editing/ui/view_commands.h"
#include "platform/files.h"
#include "platform/scope_exit.h"
#include "platform/settings.h"
#include "support/circuit_fixtures.h"
#include "support/list_texts.h"
#include "support/scratch_folder.h"
#include "support/ui/app_driver.h"

#include "platform/ui/qt_text.h"

#include <QLineEdit>
#include <gmock/gmock.h>

#include <filesystem>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Uses the library editors through menus, clicks and typed answers, then checks the job's
// libraries or the master files on disk. Most tests put known outlines or devices into a new job,
// open an editor, change something and close it again. Closing matters, because an edited record
// is checked only once its editor has been left. Master libraries are read back from their files,
// at times after a restart, so that nothing held in memory can stand in for a save. Failed saves
// are brought about by a full disk, a damaged file or a folder without write permission.
class Libraries : public testing::Test {
protected:
    // The origin is asked for at each click, so the offsets still hold after the view or the datum
    // has moved.
    static Point at(Point offset) { return view_rules().readout_origin() + offset; }
    // Loads the file afresh on each call, so it shows what has been saved and not what an open
    // editor holds.
    static OutlineLibrary master_outlines() { return *lib_ol_load(*cfg_master_outlines()); }

    /// Chooses a mode and clicks at these offsets from the datum.
    void use(std::string_view item, std::initializer_list<Point> offsets)
    {
        app.menu(item);
        for (const Point offset : offsets)
            app.click(at(offset));
    }

    void answer_question(const std::string& text) { app.type(text + "\n"); }

    void new_outline(const std::string& name)
    {
        app.menu("File/New Outline");
        answer_question(name);
    }

    void open_job_outlines()
    {
        app.menu("File/New Job");
        job().outlines = {{"USED"}, {"SPARE"}, {"OTHER"}};
        // The part names its outline in lower case, so the library has to ignore case to see that
        // USED is in use.
        job().parts = {{.ref = {2, 1}, .outline = "used"}};
        app.menu("Libraries/Component Outines");
    }

    void open_job_devices()
    {
        app.menu("File/New Job");
        job().devices = {sample_resistor(), sample_gate()};
        // 61 units are 1.5494 mm, a height that would change if it were rounded for display in
        // millimetres and read back.
        job().devices[1].ident_height = 61;
        job().devices[1].package_pins = 8;
        // With NAND in the schematic, the editor refuses to rename or delete that device.
        job().circuit = Circuit{.devices = {{"NAND"}}};
        app.menu("Libraries/Circuit Devices");
    }

    /// As a name field is given back after a refusal.
    bool has_focus_with_all_selected(std::string_view label) const
    {
        const auto* edit = qobject_cast<const QLineEdit*>(app.front_window().focusWidget());
        // The cast gives null when the focus is not in a text field, so that test has to come
        // first.
        return edit && from_qt(edit->accessibleName()) == label && edit->selectedText() == edit->text();
    }

    void rename_outline(std::string_view name)
    {
        app.menu("Edit/Properties");
        app.fill("Outline Name", name);
        app.press("OK");
    }

    void draw_quad_gate();

    AppDriver app;
};

// Draws a device of four symbols with three terminals each and leaves its editor open. The 12
// signal pins and 2 power pins use up all 14 pins of the package.
void Libraries::draw_quad_gate()
{
    app.menu("File/New Device");
    app.fill("Device name", "quad");
    app.fill("Number of symbols for device", "4");
    app.fill("Number of terminal nodes per symbol", "3");
    app.fill("Number of power pins", "2");
    app.press("Continue");

    app.press("Device Properties");
    app.fill("Part code prefix", "ic");
    app.fill("Package Outline Name", "dil14");
    app.press("Powerpins");
    EXPECT_FALSE(app.is_enabled("Number 3"));
    app.fill("Number 1", "7");
    app.fill("Power Name 1", "gnd");
    // One more than the 14 pins of the device, so OK is refused until the number is corrected.
    app.fill("Number 2", "15");
    app.fill("Power Name 2", "vcc");
    app.press("OK");
    EXPECT_THAT(app.answer(), HasSubstr("between 1 and 14"));
    app.fill("Number 2", "14");
    app.press("OK");
    app.press("Ok");

    // The fourth point repeats the first and closes the triangle.
    use("Outline/Add Line", {{-200, -200}, {-200, 200}, {200, 0}, {-200, -200}});
    const auto terminals = {Point{-300, 100}, Point{-300, -100}, Point{300, 0}};
    use("Terminals/Place", terminals);
    EXPECT_EQ(app.prompt(), "All symbol terminals are placed");
    use("Text/Place Ident", {{0, 300}});
    use("Pin Assignment/Swap Group 1", {{-300, 100}, {-300, -100}});
    for (int symbol = 1; symbol <= 4; ++symbol) {
        // Each click hands out the next free number. The first two symbols get 1 to 6, the third 8
        // to 10, since 7 belongs to GND, and the last 11 to 13.
        use("Pin Assignment/Set Pin Number", terminals);
        app.press("Next symbol");
    }
    EXPECT_EQ(app.value("Next Free Pin Number"), "***");
    // No number is left, so this further click must not alter the pin table, which is compared
    // later.
    app.click(at({300, 0}));
}

TEST_F(Libraries, ADeviceDrawnInANewVolumeSurvivesARestartAndCompiles)
{
    app.menu("Libraries/Master Libraries/Circuit Devices");
    app.press("New Volume");
    answer_question("7");
    EXPECT_THAT(app.title(), HasSubstr("Master Device Library ; Volume 7 : No device open"));
    draw_quad_gate();
    app.menu("File/Close Device");
    app.menu("File/Close Library");
    EXPECT_EQ(app.module(), "tessel");

    // After a restart the device can only come from the volume file.
    app.restart();
    app.menu("File/New Job");
    app.menu("Libraries/Circuit Devices");
    app.menu("File/Copy/Devices From Master Library");
    app.double_click("defndl.v07");
    app.double_click("QUAD");
    EXPECT_EQ(app.prompt(), "QUAD fetched from library volume v07");
    app.press("Cancel");
    app.press("Cancel");
    app.menu("File/Close Library");

    const DeviceRecord quad = job().devices.at(0);
    EXPECT_THAT(quad.pin_table, ElementsAre(1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13));
    // The names were typed in lower case and are stored in capitals.
    EXPECT_THAT(quad.power_pins, ElementsAre(DevicePowerPin{"GND", 7}, DevicePowerPin{"VCC", 14}));
    EXPECT_EQ(quad.graphics.at(0).points[2], (Point{200, 0}));
    EXPECT_EQ(quad.terminals[1].type, 1);

    app.menu("Circuit/Edit");
    app.menu("Tray/Add from Library Volume");
    app.double_click("defndl.v07");
    app.double_click("\t7\tQUAD");
    app.press("Add to Tray");
    app.double_click("QUAD");
    app.click({3000, 6000});
    // The second symbol sits 100 lower so that the wire runs level. The first one's output is at
    // 3000 + 300, 6000, and the second one's upper input at 6000 - 300, 5900 + 100.
    app.click({6000, 5900});
    app.menu("Wires/Insert Connection");
    app.click({3300, 6000});
    app.click({5700, 6000});
    app.menu("Allocate/Auto Allocate Everything");
    app.menu("File/Close Circuit");
    app.menu("Circuit/Compile");
    app.press("Compile");
    app.press("Close");
    EXPECT_EQ(job().parts.at(0).outline, "DIL14");
    // Both symbols are allocated to IC1. The wire joins the output of the first, pin 3, to the
    // first input of the second, pin 4.
    EXPECT_THAT(net_texts(job()),
                testing::UnorderedElementsAre(": IC1.3 IC1.4", "GND: IC1.7", "VCC: IC1.14"));
}

TEST_F(Libraries, TextsArePlacedPerRotationAndTheSymbolIsStoredUpright)
{
    open_job_devices();
    const DeviceRecord before = job().devices[1];
    app.menu("File/Open Device");
    app.double_click("NAND");
    use("Text/Place Ident", {{0, 600}});
    app.menu("Text/Change Height");
    answer_question("0.1");
    answer_question("&");
    app.click(at({800, 800}));
    answer_question("STRAY");
    for (int turn = 0; turn < 3; ++turn)
        app.press("Rotate Symbol");
    EXPECT_EQ(app.mode_word(), "TXTPOS:MOVE");
    // The clicks work in pairs, picking a text up and putting it down. A turn takes (x, y) to (y,
    // -x), so the ident placed at (0, 600) is found at (-600, 0) after three turns.
    use("Text/Move", {{-600, 0}, {-700, 50}, {800, 800}, {900, 700}});
    use("Text/Rotate Free Text", {{900, 700}});
    // The terminal at (300, 0) in the upright symbol appears here after three turns.
    use("Text/Set Pin Name", {{0, 300}});
    answer_question("Out");

    // Opening another device from inside the editor closes this one.
    app.menu("File/Open Device");
    app.press("Cancel");
    app.menu("File/Close Library");

    DeviceRecord gate = job().devices[1];
    EXPECT_EQ(gate.ident_placements[3], (TextPlacement{{-700, 50}, 100, 3}));
    // Only the placement for three turns was moved. The one for a single turn still follows from
    // the original (0, 600).
    EXPECT_EQ(gate.ident_placements[1].position, (Point{600, 0}));
    EXPECT_EQ(gate.terminals[2].name, "Out");
    EXPECT_EQ(gate.graphics.back().placements[0], (TextPlacement{{800, 800}, 100, 0}));
    EXPECT_EQ(gate.graphics.back().placements[3], (TextPlacement{{900, 700}, 100, 1}));
    // Without the added text the graphics must equal the old ones, although the symbol was on show
    // turned when the editor closed.
    gate.graphics.pop_back();
    EXPECT_EQ(gate.graphics, before.graphics);
}

TEST_F(Libraries, DeviceNamesAndSizesAreChecked)
{
    open_job_devices();
    const DeviceLibrary before = job().devices;
    app.menu("File/New Device");
    app.press("Continue");
    EXPECT_EQ(app.answer(), "Please enter a name");
    app.fill("Device name", "res");
    app.press("Continue");
    EXPECT_EQ(app.answer(), "Device 'RES' already exists");
    app.fill("Device name", "BIG");
    app.fill("Number of symbols for device", "2");
    // Two symbols of 128 terminals make 256 pins, which is refused.
    app.fill("Number of terminal nodes per symbol", "128");
    app.press("Continue");
    EXPECT_THAT(app.answer(), HasSubstr("256 pins"));
    // The name is refused again if it is checked, yet Cancel has to get out without a message.
    app.fill("Device name", "res");
    app.press("Cancel");

    app.menu("File/Open Device");
    app.double_click("NAND");
    app.menu("Edit/Units/Metric Units");
    app.menu("Edit/Properties");
    app.fill("Device name", "res");
    EXPECT_EQ(app.answer(), "Device 'RES' already exists");
    EXPECT_TRUE(has_focus_with_all_selected("Device name"));
    app.fill("Device name", "NOR");
    EXPECT_EQ(app.answer(), "Cannot rename 'NAND'\n\nThis device is used in the schematic");
    // Once the device is found to be in use, the field goes back to the old name and is locked.
    EXPECT_FALSE(app.is_enabled("Device name"));
    EXPECT_EQ(app.value("Device name"), "NAND");
    app.press("Ok");
    app.menu("File/Close Device");

    app.menu("File/Delete/Device");
    app.double_click("NAND");
    EXPECT_EQ(app.answer(), "Device 'NAND' is referenced in the circuit schematic");
    app.press("Cancel");
    app.menu("File/Close Library");
    EXPECT_EQ(job().devices, before) << "not even a height shown in millimetres may drift";
}

TEST_F(Libraries, AnOutlineCopiedToTheMasterIsThereInANewJob)
{
    cfg_set_units(true);
    open_job_outlines();
    // A single blank counts as no name. The question stays open, so the next answer still belongs
    // to it.
    new_outline(" ");
    EXPECT_EQ(app.answer(), "Please enter a name");
    answer_question("mine");
    EXPECT_FALSE(app.menu_enabled("Pins/Move"));
    app.choose("Pad Style", "Finger Square");
    app.choose("Finger Pad Orientation", "Vertical");
    use("Pins/Add", {{0, 0}});
    app.choose("Pad Style", "Round");
    use("Pins/Add", {{300, 0}, {600, 0}});
    // The click is on the first pad but the last one added goes: the pads from 0 and 300 are still
    // there at the end, the one from 600 is not.
    use("Pins/Delete", {{0, 0}});
    use("Pins/Move", {{0, 0}, {-100, 0}});
    EXPECT_EQ(app.value("Pad Style"), "Finger Square");
    use("Outline/Add Arc", {{-200, 100}, {400, 100}, {100, 300}});
    app.menu("Text/Add");
    answer_question("K");
    app.click(at({0, -300}));
    app.fill("Line Size", "2");
    app.fill("Height", "0");
    EXPECT_EQ(app.answer(), "Zero value not allowed");
    use("Text/Change Width & Height", {{0, -300}});
    // The new datum takes 100 off every x. The pad moved to -100 is stored at -200, the one at 300
    // at 200, and the text at 0 at -100.
    use("Edit/Set Datum", {{100, 0}});
    app.menu("File/Close Outline");
    app.menu("File/Copy/Outlines To Master Library");
    app.double_click("MINE");
    EXPECT_EQ(app.prompt(), "MINE copied to master outline library");

    app.restart();
    app.menu("File/New Job");
    const size_t outline_count = job().outlines.size();
    // The new job already holds MINE as its last outline. Without its pads, it shows whether the
    // copy really replaces it.
    job().outlines.back().pads.clear();
    app.menu("Libraries/Component Outines");
    app.menu("File/Copy/Outlines From Master Library");
    app.double_click("MINE");
    EXPECT_THAT(app.answer("Yes"), HasSubstr("'MINE' is already in your job outline library"));
    app.press("Close");
    app.menu("File/Close Library");

    // The count is unchanged, so the outline was replaced and not added a second time.
    ASSERT_EQ(job().outlines.size(), outline_count);
    const OutlineRecord& mine = job().outlines.back();
    EXPECT_THAT(mine.pads, ElementsAre(OutlinePad{0, {ItemKind::square_finger_vertical, 4}, {-200, 0}},
                                       OutlinePad{0, {ItemKind::round_pad, 4}, {200, 0}}));
    EXPECT_NE(mine.graphics.at(0).bulge(0), 0);
    const Item& text = mine.graphics.at(1);
    EXPECT_EQ(std::tuple(text.position(), text.height, text.size_index),
              std::tuple(Point{-100, -300}, 80, 2));
}

TEST_F(Libraries, OutlinesThatPartsUseAreKeptAndRenamedWithThem)
{
    open_job_outlines();
    app.menu("File/Open Outline");
    app.double_click("USED");
    app.menu("Edit/Properties");
    app.fill("Outline Name", "spare");
    EXPECT_EQ(app.answer(), "Cannot rename\n\nOutline 'SPARE' already exists");
    EXPECT_TRUE(has_focus_with_all_selected("Outline Name"));
    // The name is checked again on OK, and the dialog stays open with the refused name.
    app.press("OK");
    EXPECT_EQ(app.answer(), "Cannot rename\n\nOutline 'SPARE' already exists");
    EXPECT_EQ(app.dialog(), "Outline Properties");
    app.press("Cancel");
    rename_outline("NEVER");
    app.answer("No");
    rename_outline("NEW");
    EXPECT_THAT(app.answer("Yes"), HasSubstr("Outline 'USED' is referenced"));
    EXPECT_THAT(app.title(), HasSubstr("Job Outline Library : NEW"));
    app.menu("File/Close Outline");

    app.menu("File/Copy/Outline");
    app.press("Copy");
    answer_question("other");
    EXPECT_EQ(app.answer(), "Outline 'OTHER' already exists");
    answer_question("twin");
    EXPECT_EQ(app.prompt(), "NEW copied to TWIN");
    app.menu("File/Delete/Outlines");
    app.double_click("NEW");
    EXPECT_EQ(app.answer(), "Outline 'NEW' is referenced in the parts list");
    app.double_click("OTHER");
    app.answer("Yes");
    app.press("Close");
    app.menu("File/Delete/All Unused Outlines");
    app.answer("Yes");
    // These are SPARE and TWIN. OTHER was deleted by hand above, and NEW is kept because the part
    // uses it.
    EXPECT_EQ(app.answer(), "2 outlines deleted");
    app.menu("File/Close Library");

    EXPECT_THAT(job().outlines, ElementsAre(OutlineRecord{"NEW"}));
    EXPECT_EQ(job().parts[0].outline, "NEW");
}

TEST_F(Libraries, AMasterLibraryThatCannotBeSavedStaysOpen)
{
    const OutlineLibrary before = master_outlines();
    app.menu("Libraries/Master Libraries/Component Outlines");
    EXPECT_FALSE(app.menu_enabled("File/Copy/Outlines To Master Library"));
    new_outline("KEPT");
    app.menu("File/Close Outline");
    {
        const FullDisk full;
        app.menu("File/Close Library");
        EXPECT_THAT(app.answer("Yes"), HasSubstr("Cannot write"));
    }
    EXPECT_EQ(master_outlines(), before);
    // The disk has room again since the block ended, so the same command now saves the edits that
    // were kept.
    app.menu("File/Close Library");
    EXPECT_EQ(app.module(), "tessel");
    EXPECT_EQ(master_outlines().back().name, "KEPT");
}

TEST_F(Libraries, ACopyThatFailsClaimsNothingAndOverwritesNothing)
{
    open_job_outlines();
    const auto copy_spare = [&] {
        app.menu("File/Copy/Outlines To Master Library");
        app.double_click("SPARE");
        return app.answer();
    };
    {
        const FullDisk full;
        EXPECT_THAT(copy_spare(), HasSubstr("Cannot write"));
    }
    // An empty prompt means that no copy was announced.
    EXPECT_EQ(app.prompt(), "");

    const std::string path = *cfg_master_outlines();
    // The first 100 bytes do not make a readable library. Saving over them would replace whatever
    // the file still holds with the one copied outline.
    const std::string damaged = read_file(path)->substr(0, 100);
    ASSERT_TRUE(write_file(path, damaged));
    EXPECT_THAT(copy_spare(), HasSubstr("Cannot read"));
    EXPECT_EQ(*read_file(path), damaged);
}

TEST_F(Libraries, AVolumeInAReadOnlyFolderIsLeftOnlyByDiscardingTheEdits)
{
    namespace fs = std::filesystem;
    const std::string folder = *cfg_master_devicelibs_dir();
    const std::string before = *read_file(lib_dev_volume_path(folder, 0));
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Gives the permissions back however the test ends, so that the folder can be written and
    // cleared away again.
    const ScopeExit restore{[&] { fs::permissions(folder, fs::perms::owner_all); }};

    app.menu("Libraries/Master Libraries/Circuit Devices");
    app.double_click("defndl.v00");
    app.menu("File/Delete/Device");
    app.double_click("555");
    app.answer("Yes");
    app.press("Cancel");
    app.menu("File/Close Library");
    // Cancel keeps the editor open with its edits; only the later No gives them up and leaves the
    // module.
    EXPECT_THAT(app.answer("Cancel"), HasSubstr("Cannot write"));
    EXPECT_EQ(app.module(), "devlib");
    app.menu("File/Close Library");
    app.answer("No");
    EXPECT_EQ(app.module(), "tessel");
    EXPECT_EQ(*read_file(lib_dev_volume_path(folder, 0)), before);
}

TEST_F(Libraries, AnOutlineTakesNoMoreThan255Pads)
{
    app.menu("File/New Job");
    // One pad short of the limit, so the first click below fills the outline and the second is
    // refused.
    job().outlines = {{.name = "BIG", .pads = std::vector(max_outline_pads - 1, OutlinePad{0})}};
    app.menu("Libraries/Component Outines");
    app.menu("File/Open Outline");
    app.double_click("BIG");
    use("Pins/Add", {{100, 0}, {200, 0}});
    EXPECT_EQ(app.answer(), "Maximum 255 pins already placed");
    app.menu("File/Close Outline");
    app.menu("File/Close Library");
    EXPECT_EQ(job().outlines[0].pad_count(), max_outline_pads);
}

TEST_F(Libraries, AMissingMasterFolderLeadsBackToTheStartMenu)
{
    settings_set(config_section, config_key::master_devicelibs_dir, app.home().path("missing"));
    app.menu("Libraries/Master Libraries/Circuit Devices");
    EXPECT_THAT(app.answer(), HasSubstr("Bad master_devicelibs_dir"));
    EXPECT_EQ(app.module(), "tessel");
}

} // namespace
} // namespace tessel
