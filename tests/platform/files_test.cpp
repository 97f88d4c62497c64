/*
 * Exercises file writing and name lookup on real files in scratch folders. The write tests check
 * both the reported result and what is left on disk, since a failed write must keep the old
 * content.
 */
#include "platform/files.h"

#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tessel {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFullDiskLeavesTheOldFileWholeAndNoLitter)
{
    const ScratchFolder folder;
    const std::string file = folder.write("board.t2", "old");
    {
        // The inner block destroys disk before the folder is inspected.
        const FullDisk disk{10};
        EXPECT_FALSE(write_file(file, std::string(100, 'x')));
    }
    EXPECT_EQ(folder.read("board.t2"), "old");
    EXPECT_THAT(list_files(folder.path()), testing::ElementsAre("board.t2"));
    // /dev/full is the Linux device that answers writes with a disk-full error.
    EXPECT_FALSE(write_file("/dev/full", "x"));
    EXPECT_FALSE(write_file(folder.path("absent/board.t2"), "x"));
}

TEST(Files, WritingFollowsALinkKeepsTheModeAndRespectsProtection)
{
    const ScratchFolder folder;
    const std::string file = folder.write("real", "old");
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file, mode);
    fs::create_symlink("real", folder.path("link"));

    ASSERT_TRUE(write_file(folder.path("link"), "new"));
    EXPECT_TRUE(fs::is_symlink(folder.path("link")));
    EXPECT_EQ(fs::status(file).permissions(), mode);

    // The folder stays writable, so swapping in a new file would still succeed; the refusal has to
    // come from the file's own mode.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_FALSE(write_file(file, "newer"));
    EXPECT_EQ(folder.read("real"), "new");
}

TEST(Files, TheExactNameWinsOverOneInAnotherCase)
{
    const ScratchFolder folder;
    const std::string upper = folder.write("JOB.IDX", "");
    EXPECT_EQ(find_file_ignoring_case(folder.path(), "job.idx"), upper);
    // Both spellings now exist side by side, which needs a file system that tells case apart.
    const std::string lower = folder.write("job.idx", "");
    EXPECT_EQ(find_file_ignoring_case(folder.path(), "job.idx"), lower);
    EXPECT_FALSE(find_file_ignoring_case(folder.path(), "j01.spc"));
}

} // namespace
} // namespace tessel
