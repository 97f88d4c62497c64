/*
 * Puts the file chooser, questions and error boxes around the database's load, save and discard
 * calls. Closing a modified job first goes through offer_to_save(), which may call job_save_as();
 * the job is discarded only after a successful save or a No.
 */
#include "shell/job_commands.h"

#include "database/config.h"
#include "database/job.h"
#include "platform/ui/message_box.h"
#include "shell/forms/file_chooser.h"
#include "shell/status_panes.h"

namespace tessel {

namespace {

std::string choose_design_path()
{
    const auto chosen = choose_file({.kind = PathKind::new_file,
                                     .filters = {{"Tessel 2 for Windows job (*.t2)", "*.t2"}},
                                     .default_extension = "t2",
                                     .folder_key = std::string{session_key::opendir}});
    return chosen ? chosen->path : "";
}

/// False when the user wants to keep the job open after all.
bool offer_to_save()
{
    const std::string path = job().path;
    const Answer answer = ask("Save changes to " + (path.empty() ? "(unnamed)" : path), "Kadmoor Tessel 2",
                              Buttons::yes_no_cancel, MessageIcon::warning);
    // Yes counts only if the save succeeds, and Cancel gives false. An unnamed job passes an empty
    // path, which makes job_save_as() ask for one.
    return answer == Answer::yes ? job_save_as(path) : answer == Answer::no;
}

} // namespace

bool job_open(const std::string& path)
{
    const Result<> loaded = job_load_design(path);
    // Asked separately from `loaded`, because a failed load can still leave a partly read job
    // open.
    const bool job_is_open = job().kind != JobKind::none;
    if (!loaded)
        show_error("Cannot read '" + path + "'\n" + loaded.reason() +
                       (job_is_open ? "\n\nWhat could be read is open as an unnamed job" : ""),
                   "Design load error");
    return job_is_open;
}

bool job_save_as(const std::string& path)
{
    const std::string target = path.empty() ? choose_design_path() : path;
    if (target.empty())
        return false;
    const Result<> saved = job_save_design(target);
    // A failure blanks the prompt, so an earlier "Design saved" doesn't stand beside the error
    // box.
    ui_show_prompt(saved ? "Design saved" : "");
    if (!saved)
        show_error("Cannot write '" + target + "'\n" + saved.reason(), "Design save error");
    return static_cast<bool>(saved);
}

bool job_close()
{
    if (job_is_modified() && !offer_to_save())
        return false;
    job_discard();
    return true;
}

} // namespace tessel
