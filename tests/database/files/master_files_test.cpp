/*
 * Saves small master files into a scratch folder and reads them back, as raw bytes or through the
 * loaders. The tests fix the byte layout, the refusal of damaged input, the question asked before
 * an overwrite and the search for device library volumes. Each test has a folder of its own, so no
 * file carries over.
 */
#include "database/files/master_files.h"

#include "support/board_builder.h"
#include "support/raw_bytes.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using namespace raw;
using namespace testing;

TEST(MasterFiles, EachHasItsMagicAndOneBlock)
{
    const ScratchFolder folder;
    ASSERT_TRUE(lib_ol_save({}, folder.path("master.olb")));
    ASSERT_TRUE(lib_dev_save_volume({}, folder.path(), 7));
    ASSERT_TRUE(par_save(sample_parameters(), folder.path("master.spc")));

    EXPECT_EQ(folder.read("master.olb"),
              "tessel2outlines " + i32({26023}) + block(5, i32({0})) + end_block());
    EXPECT_EQ(folder.read("defndl.v07"),
              "tessel2flatlib  " + i32({26023}) + block(10, i32({0})) + end_block());
    EXPECT_THAT(folder.read("master.spc"), StartsWith("tessel2spc      " + i32({26023, 1})));
    EXPECT_EQ(*par_load(folder.path("master.spc")), sample_parameters());
}

TEST(MasterFiles, BadFilesFailToLoad)
{
    const ScratchFolder folder;
    const std::string start = "tessel2outlines " + i32({26023});
    // The four inputs stop short of a full magic, hold no block, use block tag 10 where outlines
    // have 5, and start a block with 1 where an empty library has 0.
    for (const std::string& bytes :
         {std::string{"short"}, start, start + block(10, i32({0})), start + block(5, i32({1}))})
        EXPECT_FALSE(lib_ol_load(folder.write("master.olb", bytes)));
    EXPECT_FALSE(par_load(folder.path("absent")));
}

TEST(MasterFiles, OnlyAForeignFileIsAskedAbout)
{
    const ScratchFolder folder;
    const std::string path = folder.write("master.spc", "not ours");
    MockFunction<bool(const UserQuestion&)> ask;
    EXPECT_CALL(ask, Call(Field(&UserQuestion::text, HasSubstr("master parameters\ndata to file '" + path))))
        .WillOnce(Return(false))
        .WillOnce(Return(true));

    EXPECT_EQ(par_save({}, path, ask.AsStdFunction()).reason(), save_declined_reason);
    EXPECT_EQ(folder.read("master.spc"), "not ours");
    EXPECT_TRUE(par_save({}, path, ask.AsStdFunction()));
    // The save above has replaced the foreign bytes, so this one must not ask; a third call would
    // exceed the two expected.
    EXPECT_TRUE(par_save({}, path, ask.AsStdFunction()));
}

TEST(MasterFiles, VolumesAreFoundInEitherCase)
{
    const ScratchFolder folder;
    ASSERT_TRUE(lib_dev_save({}, folder.path("DEFNDL.V12")));
    // This save has to reuse the upper-case file: the load from that name below finds its one
    // device.
    ASSERT_TRUE(lib_dev_save_volume({{.name = "RES"}}, folder.path(), 12));
    for (const char* name : {"defndl.v00", "defndl.v03.bak", "other"})
        folder.write(name, "");

    EXPECT_THAT(lib_dev_list_volumes(folder.path()), ElementsAre(0, 12));
    EXPECT_THAT(*lib_dev_load(folder.path("DEFNDL.V12")), SizeIs(1));
}

} // namespace
} // namespace tessel
