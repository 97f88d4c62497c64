/*
 * Wraps the platform's file functions so that a failed write or read fails the running test, and
 * imitates a full disk through the process's file size limit.
 */
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace tessel {
namespace {

void limit_file_size(rlim_t size)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit can't pass the hard one, so RLIM_INFINITY means as much as is allowed.
    limit.rlim_cur = std::min(size, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

ScratchFolder::ScratchFolder() : folder_(*TemporaryPath::make_folder("tessel-test")) {}

std::string ScratchFolder::write(std::string_view name, std::string_view bytes) const
{
    std::string file = path(name);
    EXPECT_TRUE(make_folders(path_folder(file)) && write_file(file, bytes)) << file;
    return file;
}

std::string ScratchFolder::read(std::string_view name) const
{
    const auto bytes = read_file(path(name));
    EXPECT_TRUE(bytes) << name << ": " << bytes.reason();
    return bytes ? *bytes : "";
}

FullDisk::FullDisk(size_t room)
{
    // Otherwise the signal would end the process; ignored, it lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    limit_file_size(room);
}

FullDisk::~FullDisk()
{
    limit_file_size(RLIM_INFINITY);
}

} // namespace tessel
