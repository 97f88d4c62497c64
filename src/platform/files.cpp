#include "platform/files.h"

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {
namespace {

namespace fs = std::filesystem;

Failure system_failure(int error = errno)
{
    return {std::strerror(error)};
}

Result<> write_all(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return system_failure();
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return {};
}

/// Closes a file that was written to; a full disk may show itself only now.
Result<> close_written(int file, const Result<>& so_far)
{
    if (::close(file) != 0 && so_far)
        return system_failure();
    return so_far;
}

Result<> write_in_place(const std::string& path, std::string_view bytes)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return system_failure();
    return close_written(file, write_all(file, bytes));
}

/// Where a chain of symbolic links ends, whether or not a file is there yet.
fs::path link_target(fs::path path)
{
    std::error_code error;
    while (fs::is_symlink(path, error))
        path = path.parent_path() / fs::read_symlink(path, error);
    return path;
}

fs::path folder_of(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : ".";
}

/// A rename would pass over a file's protection, and the superuser's rights over anything's.
Result<> check_unprotected(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || ::access(path.c_str(), W_OK) != 0)
        return system_failure();
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return system_failure(EACCES);
    return {};
}

mode_t new_file_mode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return DEFFILEMODE & ~mask;
}

Result<> replace_file(const fs::path& target, std::string_view bytes, mode_t mode)
{
    if (auto unprotected = check_unprotected(folder_of(target)); !unprotected)
        return unprotected;
    std::string temporary = folder_of(target) / ".tessel-XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return system_failure();
    ::fchmod(file, mode); // Not every file system has modes.

    Result<> result = write_all(file, bytes);
    if (result && ::fsync(file) != 0 && errno != EINVAL)
        result = system_failure();
    result = close_written(file, result);
    if (result && ::rename(temporary.c_str(), target.c_str()) != 0)
        result = system_failure();
    if (!result)
        ::unlink(temporary.c_str());
    return result;
}

std::string temporary_template(std::string_view prefix)
{
    return join_path(temporary_folder(), prefix) + "XXXXXX";
}

} // namespace

Result<std::string> read_file(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return system_failure();
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    ssize_t count = 0;
    do {
        count = ::read(file, chunk.data(), chunk.size());
        bytes.append(chunk.data(), std::max<ssize_t>(count, 0));
    } while (count > 0 || (count < 0 && errno == EINTR));
    const int error = errno;
    ::close(file);
    if (count < 0)
        return system_failure(error);
    return bytes;
}

Result<> write_file(const std::string& path, std::string_view bytes)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0)
        return errno == ENOENT ? replace_file(link_target(path), bytes, new_file_mode()) : system_failure();
    if (!S_ISREG(existing.st_mode))
        return write_in_place(path, bytes);
    if (auto unprotected = check_unprotected(path); !unprotected)
        return unprotected;
    return replace_file(link_target(path), bytes, existing.st_mode & ALLPERMS);
}

bool can_create_file(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status) && (fs::is_directory(status) || !check_unprotected(path)))
        return false;
    const fs::path folder = folder_of(link_target(path));
    return fs::is_other(status) || (folder_exists(folder) && check_unprotected(folder));
}

Result<> remove_file(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        return system_failure();
    return {};
}

Result<> make_folders(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        return Failure{error.message()};
    return {};
}

bool file_exists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool folder_exists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<std::string> list_files(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (file_exists(entry->path()))
            names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> find_file_ignoring_case(const std::string& folder, std::string_view name)
{
    if (std::string exact = join_path(folder, name); file_exists(exact))
        return exact;
    for (const std::string& candidate : list_files(folder)) {
        if (equal_ignoring_case(candidate, name))
            return join_path(folder, candidate);
    }
    return std::nullopt;
}

std::string join_path(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path.append(name);
}

std::string path_folder(std::string_view path)
{
    return fs::path(path).parent_path();
}

std::string path_name(std::string_view path)
{
    return fs::path(path).filename();
}

std::string path_stem(std::string_view path)
{
    return fs::path(path).stem();
}

std::string path_extension(std::string_view path)
{
    const std::string with_dot = fs::path(path).extension();
    return with_dot.empty() ? with_dot : with_dot.substr(1);
}

std::string program_folder()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

Result<TemporaryPath> TemporaryPath::make_folder(std::string_view prefix)
{
    std::string path = temporary_template(prefix);
    if (!::mkdtemp(path.data()))
        return system_failure();
    return TemporaryPath{path};
}

TemporaryPath& TemporaryPath::operator=(TemporaryPath&& other) noexcept
{
    path_.swap(other.path_);
    return *this;
}

TemporaryPath::~TemporaryPath()
{
    std::error_code ignored;
    if (!path_.empty())
        fs::remove_all(path_, ignored);
}

std::string temporary_folder()
{
    if (const char* folder = std::getenv("TMP"))
        return folder;
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    return error ? "/tmp" : folder;
}

} // namespace tessel
