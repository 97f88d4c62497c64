/*
 * Runs the list editor as a module of the shell: it edits the job's lists in a modal frame, then
 * checks the result in. Control stays in edit_lists, which pumps events until the frame asks to
 * exit, and nothing is checked in before that.
 */
#include "lists/editor/ui/list_module.h"

#include "database/checkout.h"
#include "database/job.h"
#include "database/ui/ask.h"
#include "lists/editor/ui/editor_frame.h"
#include "lists/netcodes/carry_over.h"
#include "platform/ui/event_pump.h"
#include "shell/dialogs/pick_dialogs.h"
#include "shell/main_frame.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"

namespace tessel {
namespace {

std::optional<std::string> pick_outline(const std::vector<std::string>& names)
{
    return CListPickDialog{.caption = "Available Outlines", .items = names}.run_for_text();
}

list_editor::EditedLists edit_lists()
{
    // Declared before the frame, so that it outlives the windows that refer to it. The questions
    // to the user are passed in as functions.
    list_editor::Lists lists{job(), job().metric, {ask_in_message_box, pick_outline}};
    list_editor::CNetEditorWnd frame{lists, &ui_main_frame()};
    frame.open();
    lists.report_errors();
    while (!frame.exit_requested())
        pump_wait();
    return lists.finish();
}

} // namespace

void partwire_module(std::string_view)
{
    mod_set_mode(ModeWord::job_module);
    job_set_title("Parts & Wiring List");

    list_editor::EditedLists edited = edit_lists();
    pw_carry_over_netcodes(edited.nets);
    job_checkin_parts(edited.parts);
    job_checkin_nets(edited.nets);
    job_checkin_names(edited.names);
    mod_return_to_job_menu();
}

} // namespace tessel
