/*
 * Lets the user tick circuit macro files in the configured folder, asks once more and deletes
 * them. choose_macro_files lists and filters the folder, confirm_deletion shows the choice, and
 * tessel_delete_circuit_macros calls both and does the removal. An empty choice or a refusal ends
 * it with nothing deleted.
 */
#include "app/delete_macros.h"

#include "database/config.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/config_paths.h"
#include "shell/dialogs/pick_dialogs.h"

namespace tessel {
namespace {

const std::string caption = "Delete circuit macros";

/// The names on disk of the macro files that the user checks; they are shown in capitals.
std::vector<std::string> choose_macro_files(const std::string& folder)
{
    std::vector<std::string> files = list_files(folder);
    // Lower case serves the test only, so "AMP.CMF" and "amp.cmf" both stay in the list.
    std::erase_if(files, [](const std::string& name) { return !to_lower(name).ends_with(".cmf"); });

    CCheckListDialog dialog{.caption = caption, .ok_text = "Delete"};
    for (const std::string& name : files)
        dialog.items.push_back(to_upper(name));

    std::vector<std::string> chosen;
    // The dialog answers with places in its list, so its items must keep the order and length of
    // `files`. A dialog without a result counts as nothing checked.
    for (const int place : dialog.run().value_or(std::vector<int>{}))
        chosen.push_back(files[place]);
    return chosen;
}

bool confirm_deletion(const std::string& folder, const std::vector<std::string>& files)
{
    std::string question = "Macro Directory : " + folder +
                           "\n\nAre you sure you want to delete the following circuit macro files :\n\n";
    for (const std::string& name : files)
        question += to_upper(name) + "\n";
    return confirm(question, caption);
}

} // namespace

void tessel_delete_circuit_macros()
{
    const auto folder = path_or_complain(cfg_circuit_macro_path());
    if (!folder)
        return;
    const std::vector<std::string> files = choose_macro_files(*folder);
    if (files.empty() || !confirm_deletion(*folder, files))
        return;

    // Failures are gathered, so that one file that cannot be removed does not keep the rest from
    // being deleted; a single message then lists them.
    std::string failures;
    for (const std::string& name : files)
        if (const auto removed = remove_file(join_path(*folder, name)); !removed)
            failures += "Cannot delete '" + name + "': " + removed.reason() + "\n";
    if (!failures.empty())
        show_error(failures, caption);
}

} // namespace tessel
