/*
 * Runs the outline library manager on either the job's library or the master one, as the module's
 * argument decides. OutlineManager plugs outline-specific steps into the generic LibraryManager:
 * creating a record, handing it to the editor, testing whether parts use it, and serving purge and
 * the two master copy commands. A job session works on copies of the outlines and the parts list
 * and checks both in after the manager ends, so a rename reaches both together. A master session
 * passes an empty parts list and the path of the master file.
 */
#include "lists/outlines/ui/outline_manager.h"

#include "database/checkout.h"
#include "database/config.h"
#include "database/job.h"
#include "editing/ui/library/library_manager.h"
#include "editing/ui/library/record_dialog.h"
#include "lists/outlines/outline_edits.h"
#include "lists/outlines/ui/outline_editor.h"
#include "platform/text.h"
#include "shell/command_hooks.h"
#include "shell/config_paths.h"
#include "shell/master_parameters.h"

namespace tessel {
namespace {

// Texts handed to LibraryManager. Those with %s have one place to fill, the outline's name, so a
// changed text must keep exactly that one.
constexpr LibraryWording wording{
    .open_caption = "Open outline",
    .copy_caption = "Copy outline",
    .delete_caption = "Delete outline",
    .confirm_delete = "Please confirm delete outline",
    .cannot_delete_caption = "Cannot delete outline",
    .in_use = "Outline '%s' is referenced in the parts list",
    .already_exists = "Outline '%s' already exists",
    .overwrite_own = "Outline '%s' is already in your job outline library\nShall I overwrite it",
};

std::optional<MasterFile> master_file()
{
    // Without a usable path the result is empty, and the callers below then do nothing further.
    const auto path = path_or_complain(cfg_master_outlines());
    if (!path)
        return std::nullopt;
    return MasterFile{.path = *path,
                      .copy_caption = "Copy to master library",
                      .fetch_caption = "Copy from master library",
                      .overwrite = "Outline '%s' is already in the master library\nShall I overwrite it",
                      .copied = "%s copied to master outline library",
                      .fetched = "%s fetched from master outline library"};
}

// Edits the name through the caller's reference and shows the pad count for reading only. The
// caller passes a copy of the name, so the outline itself is untouched until the rename has been
// agreed.
class COutlinePropertiesDlg : public RecordDialog {
public:
    COutlinePropertiesDlg(std::string& name, int pad_count,
                          const std::function<bool(const std::string&)>& taken)
        : RecordDialog("Outline Properties")
    {
        // `start` keeps the name as it was on opening, because `name` is the string being edited.
        // The outline is itself in the library, so without the first test below its own unchanged
        // name would be refused as taken.
        add_name(
            "Outline Name", name,
            [taken, start = name](const std::string& typed) -> std::optional<NameRefusal> {
                if (typed == start || !taken(typed))
                    return std::nullopt;
                return NameRefusal{strprintf("Cannot rename\n\nOutline '%s' already exists", typed.c_str()),
                                   "Rename Outline", MessageIcon::error};
            },
            NameCheck::on_leaving);
        form().readout("Number of Placed Pins", std::to_string(pad_count));
    }
};

class OutlineManager : public LibraryManager<OutlineRecord> {
public:
    /// Renaming an outline may change `parts`. A master library has none.
    OutlineManager(OutlineLibrary library, std::optional<std::string> master_path, PartList& parts)
        : LibraryManager(wording, MenuId::outline_library, std::move(library), std::move(master_path)),
          parts_(parts)
    {
        // These three commands make sense only for a job library. The first two copy to and from
        // the master, and a purge against the empty parts list of a master session would find no
        // outline referenced.
        for (const Command command : {Command::library_copy_to_master, Command::library_copy_from_master,
                                      Command::library_delete_unused})
            hooks_.enable_when(command, [this] { return ol_is_job_library(); });
    }

private:
    bool ol_is_job_library() const { return !is_master(); }
    void show_title() const override { show_title_of("No outline open"); }
    bool in_use(std::string_view name) const override { return ol_used_in_parts(parts_, name); }

    void show_title_of(const std::string& name) const
    {
        job_set_title((ol_is_job_library() ? "Job Outline Library : " : "Master Outline Library : ") + name);
    }

    std::optional<OutlineRecord> create() override
    {
        // Giving no name creates nothing; otherwise the new record starts with just its name.
        const auto name = ask_free_name("New outline", "Enter New Outline Name", {});
        return name ? std::optional{OutlineRecord{*name}} : std::nullopt;
    }

    Command edit(OutlineRecord& outline) override
    {
        // The editor calls back for Edit/Properties while it is still running, so the lambda may
        // hold `outline` by reference. The command that ended the editor goes back to
        // LibraryManager.
        show_title_of(outline.name);
        return ol_editor_run(outline, [&] { ol_edit_properties(outline); });
    }

    void serve_own(Command command) override
    {
        if (command == Command::library_delete_unused) {
            purge();
        } else if (command == Command::library_copy_to_master) {
            // The master path is looked up afresh for each copy, and the copy is dropped if there
            // is none.
            if (const auto master = master_file())
                copy_to(*master);
        } else if (command == Command::library_copy_from_master) {
            if (const auto master = master_file())
                fetch_from(*master);
        }
    }

    void purge()
    {
        constexpr std::string_view caption = "Purge outlines";
        if (confirm("This operation will delete all outlines\nthat are not referenced in your parts list\n\n"
                    "Are you sure you want to do this",
                    caption))
            show_message(strprintf("%d outlines deleted", ol_purge(records(), parts_)), caption,
                         MessageIcon::information);
    }

    void ol_edit_properties(OutlineRecord& outline)
    {
        // Work on a copy: the old name is still needed to find the references in the parts list,
        // and a cancelled dialog must change nothing.
        std::string name = outline.name;
        const auto taken = [this](const std::string& typed) { return find(typed) != nullptr; };
        if (!COutlinePropertiesDlg{name, outline.pad_count(), taken}.run() || name == outline.name)
            return;
        // Asked only when parts refer to the outline. Refusing cancels the whole rename, so no
        // part is left naming an outline that has gone.
        if (in_use(outline.name) && !confirm(strprintf("Outline '%s' is referenced in the parts list\n\n"
                                                       "Shall I rename all the part list references to %s",
                                                       outline.name.c_str(), name.c_str()),
                                             "Rename outline"))
            return;
        // The references go first, while outline.name still holds the old name they are matched
        // by.
        ol_rename_in_parts(parts_, outline.name, name);
        outline.name = name;
        show_title_of(name);
    }

    // Not owned. The list must outlive the manager, so both functions below declare it before they
    // construct one.
    PartList& parts_;
    CommandHooks hooks_;
};

void manage_master_library()
{
    // Pads are drawn with the master sizes; no job is using the working parameters.
    job_parameters() = load_master_parameters().value_or(par_defaults());
    const auto master = master_file();
    // A missing path or a failed load both leave `library` empty, and no manager is opened.
    const auto library = master ? lib_load_master<OutlineRecord>(master->path) : std::nullopt;
    PartList no_parts;
    if (library)
        OutlineManager{*library, master->path, no_parts}.run();
}

void manage_job_library()
{
    // The manager changes this copy, not the job's list. It is checked in below along with the
    // outlines, since a rename alters both.
    PartList parts = job().parts;
    OutlineManager manager{job().outlines, std::nullopt, parts};
    manager.run();
    job_checkin_outlines(manager.library());
    job_checkin_parts(parts);
}

} // namespace

void outled_module(std::string_view argument)
{
    const bool master = argument == "master";
    blk_reset();
    if (master)
        manage_master_library();
    else
        manage_job_library();
    lib_leave_manager(master);
}

} // namespace tessel
