// A folder for one test's files, gone when the test ends.
#pragma once

#include "platform/files.h"

#include <string>
#include <string_view>

namespace tessel {

class ScratchFolder {
public:
    ScratchFolder();

    const std::string& path() const { return folder_.path(); }
    std::string path(std::string_view name) const { return join_path(path(), name); }

    /// Writes a file, with the folders above it, and gives its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// Fails the test when the file can't be read.
    std::string read(std::string_view name) const;

private:
    TemporaryPath folder_;
};

/// While this lives no file can grow beyond the given size, as on a disk that is nearly full.
class FullDisk {
public:
    explicit FullDisk(size_t room = 0);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();
};

} // namespace tessel
