/*
 * Turns the job's file names and the work folder into the full paths shared with the router. The
 * folder is checked first, then the names, and only then are paths joined. The work name gives
 * five files that differ in extension, while the manual save script has its own name.
 */
#include "routing/specctra/work_files.h"

#include "platform/files.h"
#include "platform/process.h"

#include <algorithm>
#include <cctype>

namespace tessel {
namespace {

bool is_plain_name(std::string_view name)
{
    // The character is taken as unsigned because std::iscntrl is undefined for negative values
    // other than EOF.
    return !name.empty() && std::ranges::none_of(name, [](unsigned char c) {
        return c == '/' || c == '\\' || std::iscntrl(c);
    });
}

std::string without_trailing_separator(std::string folder)
{
    // "/work//" becomes "/work", but a lone "/" stays, as it is the root.
    while (folder.size() > 1 && folder.ends_with('/'))
        folder.pop_back();
    return folder;
}

} // namespace

Result<CctWorkFiles> cct_work_files(const CctSettings& settings, const std::string& work_folder)
{
    if (!folder_exists(work_folder))
        return Failure{"Routing work file directory is invalid\n\n"
                       "(Click 'Installation' to view/change current setting)"};
    const std::string& save_name = settings.manual_save_name;
    if (!is_plain_name(settings.work_file_name) || !is_plain_name(save_name))
        return Failure{"The work and manual save filenames must be plain names,\n"
                       "without path separators or control characters"};

    const std::string folder = without_trailing_separator(absolute_path(work_folder));
    const std::string base = join_path(folder, settings.work_file_name);
    // "save" becomes "save.do", while "save.txt" is left alone.
    const bool has_extension = save_name.find('.') != std::string::npos;
    CctWorkFiles files{.folder = folder,
                       .design = base + ".dsn",
                       .script = base + ".do",
                       .manual_save_script = join_path(folder, has_extension ? save_name : save_name + ".do"),
                       .wires = base + ".wir",
                       .status = base + ".sts",
                       .routes = base + ".rou"};
    // For work name "board", a manual name of "board" or "board.do" would give the path of the
    // main script.
    if (files.manual_save_script == files.script || files.manual_save_script == files.design)
        return Failure{"The manual save filename must differ from the work filenames"};
    return files;
}

} // namespace tessel
