/*
 * Turns a FileRequest into a QFileDialog, runs it and returns the path and filter that the user
 * ended with. The starting folder comes from the settings when the request has a folder key, else
 * from `last_folder`, which all choosers here share. An accepted choice updates `last_folder`, and
 * the setting too if there is a key; a cancelled one leaves both as they were.
 */
#include "shell/forms/file_chooser.h"

#include "database/config.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_text.h"

#include <QFileDialog>

#include <algorithm>

namespace tessel {
namespace {

QString caption_of(const FileRequest& request)
{
    if (!request.caption.empty())
        return to_qt(request.caption);
    if (request.kind == PathKind::folder)
        return "Select Folder";
    return request.kind == PathKind::new_file ? "Save As" : "Open";
}

void set_kind(QFileDialog& dialog, PathKind kind)
{
    switch (kind) {
    case PathKind::existing_file:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case PathKind::any_file:
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case PathKind::new_file:
        // The file mode stays at AnyFile, the default of QFileDialog, so the name needn't exist
        // yet.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case PathKind::folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
}

// A label "Gerber files (*.gbr)" with the patterns "*.gbr *.pho" becomes "Gerber files (*.gbr)
// (*.gbr *.pho)"; Qt takes the patterns from the last parentheses.
QStringList name_filters(const std::vector<FileFilter>& filters)
{
    QStringList names;
    for (const FileFilter& filter : filters)
        names << to_qt(filter.label + " (" + filter.patterns + ")");
    return names;
}

/// Some versions of Qt give the filter back with its patterns, others without.
int chosen_filter(const QFileDialog& dialog, const std::vector<FileFilter>& filters)
{
    const QString chosen = dialog.selectedNameFilter();
    const auto found = std::ranges::find_if(filters, [&](const FileFilter& filter) {
        return chosen == to_qt(filter.label) || chosen == name_filters({filter}).front();
    });
    // With no match, or no filters at all, the answer is 0, the same as for the first filter.
    return found == filters.end() ? 0 : static_cast<int>(found - filters.begin());
}

/// Where the last chooser ended, however its folder was reached: a chooser with no folder of its own starts
/// there, as the user expects after typing a whole path into the name box of the last one.
std::string last_folder;

// The later calls win: the remembered folder is set first, and `request.start` then replaces it if
// it is a folder. Otherwise `start` is proposed as a file name, which for a bare name leaves the
// remembered folder in place. A remembered folder that has since gone is passed over.
void set_start(QFileDialog& dialog, const FileRequest& request)
{
    const std::string remembered =
        request.folder_key.empty() ? last_folder : settings_get(session_section, request.folder_key);
    if (folder_exists(remembered))
        dialog.setDirectory(to_qt(remembered));
    if (folder_exists(request.start))
        dialog.setDirectory(to_qt(request.start));
    else if (!request.start.empty())
        dialog.selectFile(to_qt(request.start));
}

} // namespace

std::optional<ChosenFile> choose_file(const FileRequest& request)
{
    QFileDialog dialog(dialog_parent(), caption_of(request));
    // Qt's own chooser matches the patterns without regard to case, which files from DOS need.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    // This must follow setOptions, which replaces the whole set of options and would drop the
    // ShowDirsOnly that a folder request adds.
    set_kind(dialog, request.kind);
    dialog.setDefaultSuffix(to_qt(request.default_extension));
    const QStringList filters = name_filters(request.filters);
    if (!filters.empty()) {
        dialog.setNameFilters(filters);
        // An index outside the list falls back to the first filter.
        dialog.selectNameFilter(filters.value(request.filter, filters.front()));
    }
    set_start(dialog, request);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().empty())
        return std::nullopt;
    const ChosenFile chosen{path_from_qt(dialog.selectedFiles().front()),
                            chosen_filter(dialog, request.filters)};
    // For a folder request the choice is itself the folder to remember; for a file it is the
    // folder that holds it.
    const std::string folder = request.kind == PathKind::folder ? chosen.path : path_folder(chosen.path);
    last_folder = folder;
    if (!request.folder_key.empty())
        settings_set(session_section, request.folder_key, folder);
    return chosen;
}

std::optional<std::string> ui_file_dialog_session(std::vector<FileFilter> filters,
                                                  std::string_view folder_key)
{
    const auto chosen = choose_file({.filters = std::move(filters), .folder_key = std::string{folder_key}});
    return chosen ? std::optional{chosen->path} : std::nullopt;
}

} // namespace tessel
