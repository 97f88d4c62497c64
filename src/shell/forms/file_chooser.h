// Asks the user for a file or a folder. Paths are UTF-8, and patterns match without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

enum class PathKind {
    existing_file,
    new_file, // To be written now: the chooser asks before overwriting.
    any_file, // Only named for now, so it may or may not exist.
    folder,
};

struct FileFilter {
    std::string label;    // As shown, such as "Gerber files (*.gbr)".
    std::string patterns; // Parted by spaces, such as "*.gbr *.pho"; "*" is any file.
};

struct FileRequest {
    PathKind kind = PathKind::existing_file;
    std::string caption{}; // "Open", "Save As" or "Select Folder" when empty.
    std::vector<FileFilter> filters{};
    int filter = 0;                  // The one offered first, counted from 0.
    std::string start{};             // A folder, or a file to propose.
    std::string default_extension{}; // Without the dot; given to a name typed without one.
    std::string folder_key{};        // The key under which the chosen folder is remembered for next time.
};

struct ChosenFile {
    std::string path;
    int filter = 0; // The one that the chooser ended with.
};

/// Nothing when cancelled.
std::optional<ChosenFile> choose_file(const FileRequest& request);

/// Chooses an existing file, starting in the folder remembered under `folder_key`.
std::optional<std::string> ui_file_dialog_session(std::vector<FileFilter> filters,
                                                  std::string_view folder_key);

} // namespace tessel
