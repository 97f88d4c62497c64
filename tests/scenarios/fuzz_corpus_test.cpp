// Replays tests/corpus: the seeds of each fuzz target, and every input with which it has found a fault.
#include "fuzz/targets.h"
#include "fuzz/workbench.h"
#include "support/ui/private_home.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

// Feeds the files of each fuzz target's corpus folder to that target, whole and cut short, and
// expects that no run throws.
class FuzzCorpus : public testing::TestWithParam<int> {
    PrivateHome home_;
    fuzz::Workbench workbench_;
};

TEST_P(FuzzCorpus, NoFileWholeOrCutOffDoesHarm)
{
    const fuzz::Target& target = fuzz::targets()[GetParam()];
    const std::string folder = join_path(program_folder(), join_path("corpus", target.name));
    const std::vector<std::string> names = list_files(folder);
    // With an empty folder the loop below would pass without having tested anything.
    ASSERT_FALSE(names.empty()) << folder;
    for (const std::string& name : names) {
        const std::string bytes = *read_file(join_path(folder, name));
        // A file of 100 bytes is run at 100, 66 and 33 bytes, so input that ends early is covered
        // too.
        for (const size_t length : {bytes.size(), bytes.size() * 2 / 3, bytes.size() / 3})
            EXPECT_NO_THROW(target.run(bytes.substr(0, length))) << name << ", " << length << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzCorpus, testing::Range(0, static_cast<int>(fuzz::targets().size())),
                         [](const auto& each) { return std::string{fuzz::targets()[each.param].name}; });

} // namespace
} // namespace tessel
