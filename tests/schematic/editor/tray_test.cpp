/*
 * Checks the device tray and the import of devices from library volumes into a job. A tray entry
 * pairs a name with its source, such as a volume number or the job's own library, and the name
 * alone decides what counts as a duplicate. Importing gives the device's index in the job library
 * and reports failures through a callback.
 */
#include "database/files/master_files.h"
#include "schematic/editor/master_devices.h"
#include "schematic/editor/tray.h"
#include "support/circuit_fixtures.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace tessel::circuit_editor {
namespace {

using testing::ElementsAre;
using Entries = std::vector<TrayEntry>;

TEST(Tray, CandidatesAreSortedAndLeaveOutWhatItHolds)
{
    // "C" is left out though its source differs. "9" comes before "10", which plain text order
    // would reverse, and equal names go by source.
    EXPECT_EQ(
        tray_candidates({{"C", 3}}, {{"r9", 0}, {"10", 100}, {"C", 0}, {"R10", 0}, {"10", 2}, {"9", 5}}),
        (Entries{{"9", 5}, {"10", 2}, {"10", 100}, {"R10", 0}, {"r9", 0}}));
}

TEST(Tray, TakesEachNameOnceAndPrefersTheJobsDevice)
{
    Schematic schematic = sample_schematic();
    for (const TrayEntry& entry : Entries{{"RES", 3}, {"CAP", 3}, {"CAP", 4}, {"NAND", tray_source_macro}})
        add_to_tray(schematic, entry);
    // RES was offered from volume 3 but is recorded with source 100, and the second CAP is
    // dropped.
    EXPECT_EQ(schematic.circuit.tray, (Entries{{"RES", 100}, {"CAP", 3}, {"NAND", 101}}));
}

TEST(MasterDevices, ImportsADeviceOnlyWhileTheJobLacksIt)
{
    const ScratchFolder folder;
    ASSERT_TRUE(lib_dev_save_volume({sample_resistor(), sample_gate()}, folder.path(), 3));
    // The listing skips a volume it cannot read and still gives the devices of volume 3.
    folder.write("defndl.v01", "damaged");
    MasterDevices masters{folder.path()};
    Progress progress;
    EXPECT_EQ(masters.list(progress), (Entries{{"RES", 3}, {"NAND", 3}}));

    std::vector<std::string> errors;
    const AskUser report = [&](const UserQuestion& error) { return errors.emplace_back(error.text), true; };
    DeviceLibrary library{{.name = "RES"}};
    // The job's bare RES stays as it is, with index 0; NAND is appended at 1.
    EXPECT_EQ(masters.import(library, {"RES", 3}, report), 0);
    EXPECT_EQ(masters.import(library, {"NAND", 3}, report), 1);
    for (const int source : {1, 3, tray_source_job_library})
        EXPECT_FALSE(masters.import(library, {"CAP", source}, report));
    EXPECT_THAT(library, ElementsAre(DeviceRecord{.name = "RES"}, sample_gate()));
    EXPECT_THAT(errors, ElementsAre("Cannot open library volume 1 to import 'CAP'",
                                    "Cannot find device 'CAP' in library volume 3",
                                    "Cannot find device CAP in job device library."));
}

} // namespace
} // namespace tessel::circuit_editor
