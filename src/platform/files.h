// Whole files in and out, and the few questions that the program asks about paths (UTF-8, joined with "/").
#pragma once

#include "platform/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// Every byte of a file. A failure's reason is the system's own wording, without the path.
Result<std::string> read_file(const std::string& path);

/// Replaces a file, or leaves the old one whole: the bytes go into a temporary file beside it, every
/// write and the close are checked, and only then is it renamed. It follows a symbolic link, keeps the
/// file's mode and fails on a write-protected file. A device or a pipe is written directly.
Result<> write_file(const std::string& path, std::string_view bytes);

/// Whether `write_file` could get as far as writing, for callers that word the two failures differently.
bool can_create_file(const std::string& path);

Result<> remove_file(const std::string& path);
Result<> make_folders(const std::string& path);
bool file_exists(const std::string& path);
bool folder_exists(const std::string& path);

/// The names of the files in a folder, sorted; empty when it can't be read.
std::vector<std::string> list_files(const std::string& folder);

/// The path of `name` in a folder: the exact name, else one that differs only in case, as files from DOS do.
std::optional<std::string> find_file_ignoring_case(const std::string& folder, std::string_view name);

std::string join_path(std::string_view folder, std::string_view name);
/// "a/b/c.t2" has the folder "a/b", the name "c.t2", the stem "c" and the extension "t2".
std::string path_folder(std::string_view path);
std::string path_name(std::string_view path);
std::string path_stem(std::string_view path);
std::string path_extension(std::string_view path);

/// The folder that holds the running program.
std::string program_folder();

/// A private folder in TMP, created exclusively and removed with all it holds when this ends.
class TemporaryPath {
public:
    static Result<TemporaryPath> make_folder(std::string_view prefix);

    TemporaryPath(TemporaryPath&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TemporaryPath& operator=(TemporaryPath&& other) noexcept;
    ~TemporaryPath();

    const std::string& path() const { return path_; }

private:
    explicit TemporaryPath(std::string path) : path_(std::move(path)) {}

    std::string path_;
};

/// The value of TMP, or the system's temporary folder when TMP is unset. Empty only when TMP is set but
/// empty.
std::string temporary_folder();

} // namespace tessel
