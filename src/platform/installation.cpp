#include "platform/installation.h"

#include "platform/files.h"

#include <cstdlib>
#include <filesystem>

namespace tessel {
namespace {

namespace fs = std::filesystem;

std::string xdg_folder(const char* variable, std::string_view below_home)
{
    if (const char* folder = std::getenv(variable); folder && *folder == '/')
        return folder;
    const char* home = std::getenv("HOME");
    return join_path(home ? home : "", below_home);
}

Result<> copy_if_absent(const fs::path& from, const fs::path& to)
{
    if (folder_exists(from))
        return make_folders(to);
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error)))
        return {};
    const auto bytes = read_file(from);
    return bytes ? write_file(to, *bytes) : bytes.failure();
}

} // namespace

std::optional<std::string> shipped_folder()
{
    const std::string program = program_folder();
    for (const std::string& prefix : {program, path_folder(program)}) {
        if (std::string folder = join_path(prefix, "share/tessel2"); folder_exists(folder))
            return folder;
    }
    return std::nullopt;
}

std::string install_folder()
{
    return join_path(xdg_folder("XDG_DATA_HOME", ".local/share"), "kadmoor/tessel2");
}

std::string configuration_folder()
{
    return xdg_folder("XDG_CONFIG_HOME", ".config");
}

Result<> prepare_install_folder()
{
    const auto shipped = shipped_folder();
    if (!shipped)
        return Failure{"The shipped files were not found"};
    const fs::path target = install_folder();
    if (auto made = make_folders(target); !made)
        return made;

    std::error_code error;
    for (fs::recursive_directory_iterator entry(*shipped, error), end; !error && entry != end;
         entry.increment(error)) {
        if (auto copied = copy_if_absent(entry->path(), target / entry->path().lexically_relative(*shipped));
            !copied)
            return copied;
    }
    if (error)
        return Failure{error.message()};
    return {};
}

} // namespace tessel
