/*
 * Checks how configuration defaults are filled in, how an unusable path is explained and how a
 * macro file is found. The fixture calls settings_use_store(nullptr) before each test and resets
 * the job's metric flag afterwards, because that flag is shared by the whole process.
 */
#include "database/config.h"

#include "database/job.h"
#include "platform/installation.h"
#include "platform/settings.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

class Config : public testing::Test {
protected:
    Config() { settings_use_store(nullptr); }
    ~Config() override { job().metric = false; }
};

TEST_F(Config, DefaultsFillOnlyEmptyKeys)
{
    // An empty value counts as missing and gets the default, whereas "mine.txt" is kept.
    settings_set("Config", "master_spc", "");
    settings_set("Config", "dcodes_data", "mine.txt");
    cfg_write_defaults();
    EXPECT_EQ(settings_get("Config", "master_spc"), install_folder() + "/Wint2Masters/master.spc");
    EXPECT_EQ(*cfg_dcodes_data(), "mine.txt");
    EXPECT_EQ(settings_get("Session", "openfilter"), "2");
    EXPECT_FALSE(job().metric);

    settings_set("Session", "Units", "INCH");
    cfg_write_defaults();
    EXPECT_TRUE(job().metric);
}

TEST_F(Config, SaysWhyAPathCannotBeUsed)
{
    EXPECT_EQ(cfg_master_spc().reason(), "No master_spc path found in .ini file");
    settings_set("Config", "master_spc", "/absent/master.spc");
    EXPECT_EQ(cfg_master_spc().reason(),
              "Bad master_spc path in .ini file\n/absent/master.spc\nNo such file or directory\n");
}

TEST_F(Config, FindsAMacroFileWhateverItsCase)
{
    const ScratchFolder folder;
    const std::string on_disk = folder.write("psu.cmf", "");
    settings_set("Config", "circuit_macro_dir", folder.path());
    EXPECT_EQ(*cfg_circuit_macro_path(), folder.path());
    // A match returns the spelling on disk, psu.cmf. A name without a match is joined to the
    // folder as given.
    EXPECT_EQ(*cfg_circuit_macro_path("PSU.CMF"), on_disk);
    EXPECT_EQ(*cfg_circuit_macro_path("NEW.cmf"), folder.path("NEW.cmf"));
}

} // namespace
} // namespace tessel
