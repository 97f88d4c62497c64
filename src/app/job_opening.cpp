/*
 * Gives the start menu its job, either new or from a chosen file. tessel_new_job prepares the
 * parameters, makes the job and then adds the outlines. tessel_open_job asks for a file and sends
 * an index to the DOS import, where a second list picks the job, and a design file to job_open.
 * Leaving either dialog without a choice gives false to the start menu.
 */
#include "app/job_opening.h"

#include "database/config.h"
#include "database/files/master_files.h"
#include "database/job.h"
#include "database/predecessor/job_import.h"
#include "database/ui/ask.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/config_paths.h"
#include "shell/dialogs/pick_dialogs.h"
#include "shell/forms/form_dialog.h"
#include "shell/forms/form_list.h"
#include "shell/job_commands.h"
#include "shell/master_parameters.h"
#include "shell/module_screen.h"

#include <QPushButton>

#include <algorithm>

namespace tessel {
namespace {

// The place, counted from 0, of the .t2 filter in the list of choose_job_file; reordering that
// list must change this too.
constexpr int design_file_filter = 1;

void job_load_outlines(const std::string& path)
{
    // On failure the job stays open with the outlines that it had.
    if (const auto outlines = lib_ol_load(path, ask_in_message_box))
        job().outlines = *outlines;
    else
        show_error("Cannot read '" + path + "'\n" + outlines.reason(), "Master Outline Library");
}

std::optional<ChosenFile> choose_job_file()
{
    // The profile counts the filters from 1.
    const int last_filter =
        std::max(leading_int(settings_get(session_section, session_key::openfilter)), 1) - 1;
    // A stored 2 gives filter 1, the .t2 files; a stored 0 is raised to 1 and so gives filter 0.
    const auto chosen = choose_file({.filters = {{"DOS Tessel 1 & 2 job index (job.idx)", "job.idx"},
                                                 {"Tessel 2 for Windows job (.t2)", "*.t2"}},
                                     .filter = last_filter,
                                     .folder_key = std::string{session_key::opendir}});
    if (chosen)
        settings_set(session_section, session_key::openfilter, std::to_string(chosen->filter + 1));
    return chosen;
}

std::optional<PredecessorJobEntry> tessel_pick_dos_job(const std::vector<PredecessorJobEntry>& jobs)
{
    std::vector<std::string> lines;
    for (const PredecessorJobEntry& entry : jobs)
        lines.push_back(strprintf("J%02d \t%s\t%s", entry.number, entry.name.c_str(), entry.note.c_str()));

    FormDialog dialog{"DOS Tessel 1 & 2 job index"};
    dialog.set_ok_text("Open");
    dialog.add_button("Delete", [] {})->setEnabled(false); // The predecessor's jobs are only ever read.
    FormList& list = dialog.form().list("Jobs");
    list.set_lines(lines);
    accept_on_selection(dialog, list);
    const auto line = dialog.run() ? list.selected() : std::nullopt;
    // The lines were added in the order of `jobs`, so the selected line is also the index of the
    // job.
    return line ? std::optional{jobs[*line]} : std::nullopt;
}

bool tessel_import_dos_job(const std::string& index_path)
{
    const auto jobs = read_predecessor_index(index_path);
    if (!jobs) {
        show_error("Cannot read '" + index_path + "'\n" + jobs.reason());
        return false;
    }
    const auto chosen = tessel_pick_dos_job(*jobs);
    if (!chosen)
        return false;

    std::string unreadable;
    // Files that cannot be read are only reported: the import still counts as done and the
    // function gives true.
    for (const std::string& name : job_import_dos(path_folder(index_path), chosen->number, chosen->name))
        unreadable += "\n" + name;
    if (!unreadable.empty())
        show_error("These files of the job could not be read:\n" + unreadable);
    return true;
}

} // namespace

void tessel_new_job()
{
    JobParameters parameters = par_builtin_defaults(load_master_parameters().value_or(par_defaults()));
    mod_default_layer_colours(parameters, false);
    job_new(std::move(parameters));
    // Must come after job_new, because job_load_outlines writes into the job that is open at that
    // moment.
    if (const auto path = path_or_complain(cfg_master_outlines()))
        job_load_outlines(*path);
}

bool tessel_open_job()
{
    const auto chosen = choose_job_file();
    if (!chosen)
        return false;
    // The extension is tested first, so an index is imported under either filter. Another file
    // goes to job_open only if it was chosen under the .t2 filter.
    if (equal_ignoring_case(path_extension(chosen->path), "idx"))
        return tessel_import_dos_job(chosen->path);
    return chosen->filter == design_file_filter && job_open(chosen->path);
}

} // namespace tessel
