/*
 * Turns macro names into paths in one folder, lists the macros there and keeps the last one read
 * in memory. Names are shown in upper case, while files are looked up without regard to case, so a
 * listed name finds its file again.
 */
#include "schematic/editor/macro_folder.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

namespace tessel::circuit_editor {

namespace {

const std::string extension = ".cmf";

bool has_macro_extension(std::string_view name)
{
    return to_lower(name).ends_with(extension);
}

Result<std::string> path_in_folder(const std::string& folder, const std::string& file_name)
{
    if (file_name.find_first_of("/\\") != std::string::npos)
        return Failure{"A macro name cannot contain '/' or '\\'"};
    // An existing file keeps its own spelling; the name as given is used only for a new file.
    return find_file_ignoring_case(folder, file_name).value_or(join_path(folder, file_name));
}

} // namespace

std::vector<std::string> list_macros(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& file : list_files(folder)) {
        if (has_macro_extension(file))
            names.push_back(to_upper(file.substr(0, file.size() - extension.size())));
    }
    return names;
}

Result<std::string> macro_path_for_writing(const std::string& folder, std::string name)
{
    // Blanks become dashes: "my amp" gives "my-amp.cmf".
    std::ranges::replace_if(
        name,
        [](char c) {
            return trimmed({&c, 1}).empty();
        },
        '-');
    return path_in_folder(folder, has_macro_extension(name) ? name : name + extension);
}

const CircuitMacro* MacroCache::cir_macro_read(const std::string& folder, const std::string& name,
                                               const AskUser& report)
{
    // Only the name is compared, so `clear` must come first when the folder or the file has
    // changed.
    if (macro_ && name == name_)
        return &*macro_;
    // Ends the life of the macro returned before. After a failure the cache stays empty, and the
    // next call reads again.
    clear();
    const auto fail = [&](const std::string& caption, const std::string& text) -> const CircuitMacro* {
        if (report)
            report({UserQuestion::Kind::error, caption, text});
        return nullptr;
    };
    const auto path = path_in_folder(folder, to_lower(name) + extension);
    const auto bytes = path ? read_file(*path) : path.failure();
    if (!bytes)
        return fail("Cannot read circuit macro", bytes.reason());
    auto macro = macro_from_bytes(*bytes);
    if (!macro)
        return fail(macro.reason(), *path);
    name_ = name;
    macro_ = std::move(*macro);
    return &*macro_;
}

} // namespace tessel::circuit_editor
