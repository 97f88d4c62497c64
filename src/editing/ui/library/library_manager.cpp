/*
 * Manages a library of device or outline records through menu commands that create, open, copy and
 * delete them, and exchanges records with master files. Commands work on the library in memory; if
 * it has a master path of its own, it is written on closing, and only when it differs from the
 * state it was opened in. Copying to another master file is different: that file is read, changed
 * and saved for each record. The editor of a record may end with another command, which the main
 * loop carries out before it returns to the menu.
 */
#include "editing/ui/library/library_manager.h"

#include "database/files/master_files.h"
#include "database/named_records.h"
#include "database/text_helpers.h"
#include "database/ui/ask.h"
#include "editing/ui/library/record_dialog.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/command_wait.h"
#include "shell/dialogs/library_choice.h"
#include "shell/dialogs/pick_dialogs.h"
#include "shell/mode_word.h"
#include "shell/module_runtime.h"
#include "shell/status_panes.h"

#include <algorithm>

namespace tessel {
namespace {

constexpr std::string_view master_caption = "Master library";

template <class Record>
Result<std::vector<Record>> load(const std::string& path)
{
    // Chosen at compile time, because the two loaders return different types and only the matching
    // one may be compiled for a given record.
    if constexpr (std::is_same_v<Record, DeviceRecord>)
        return lib_dev_load(path, ask_in_message_box);
    else
        return lib_ol_load(path, ask_in_message_box);
}

Result<> save(const DeviceLibrary& library, const std::string& path)
{
    return lib_dev_save(library, path, ask_in_message_box);
}

Result<> save(const OutlineLibrary& library, const std::string& path)
{
    return lib_ol_save(library, path, ask_in_message_box);
}

/// A save that the user declined needs no message.
bool went_wrong(const Result<>& saved)
{
    return !saved && saved.reason() != save_declined_reason;
}

std::string cannot_write(const std::string& path, const Result<>& saved)
{
    return "Cannot write '" + path + "'\n" + saved.reason();
}

template <class Library>
auto* record_named(Library& library, std::string_view name)
{
    // Names are compared exactly, and the first match counts. The result points into the library
    // itself and is valid only until records are added or removed.
    const auto found = std::ranges::find(library, name, &Library::value_type::name);
    return found == library.end() ? nullptr : &*found;
}

/// Null when the user leaves the list.
template <class Record>
Record* pick(std::vector<Record>& from, const std::string& caption, const char* button,
             const std::string& preselected)
{
    std::optional<std::string> name;
    if constexpr (std::is_same_v<Record, DeviceRecord>)
        name = lib_dev_choose(from, caption, button, "Cancel", preselected);
    else
        name = lib_ol_choose(from, caption, button, preselected);
    // The dialog gives a name, which is turned back into a pointer to the record in the list, not
    // to a copy.
    return name ? record_named(from, *name) : nullptr;
}

/// Appends the record, in place of `namesake` if there is one.
template <class Record>
void put(std::vector<Record>& library, const Record& record, const Record* namesake)
{
    // The index comes from pointer arithmetic, so namesake must point into this library. The
    // record itself must lie elsewhere, since the erase would shift it. A replaced record loses
    // its old place and goes to the end.
    if (namesake)
        library.erase(library.begin() + (namesake - library.data()));
    library.push_back(record);
}

} // namespace

void lib_show_manager(MenuId menu)
{
    mod_set_menu(menu);
    ui_set_toolbar(ToolbarId::start);
    mod_set_mode(ModeWord::library_manager);
    ui_show_mode_word({});
    ui_show_prompt({});
}

void lib_leave_manager(bool master)
{
    if (master)
        mod_chain("tessel", "pass");
    mod_return_to_job_menu();
}

template <class Record>
std::optional<std::vector<Record>> lib_load_master(const std::string& path)
{
    auto library = load<Record>(path);
    // The user has been told of a failure by the time the empty result is returned, so callers can
    // simply stop.
    if (library)
        return std::move(*library);
    show_error("Cannot read '" + path + "'\n" + library.reason(), master_caption);
    return std::nullopt;
}

// The library is copied into library_ and then moved into as_opened_. That order needs library_ to
// be declared first, since members are initialised in the order of their declaration.
template <class Record>
LibraryManager<Record>::LibraryManager(const LibraryWording& wording, MenuId menu, Library library,
                                       std::optional<std::string> master_path)
    : wording_(wording), menu_(menu), library_(library), as_opened_(std::move(library)),
      master_path_(std::move(master_path))
{
}

template <class Record>
void LibraryManager<Record>::run()
{
    show();
    for (;;) {
        Command command = mod_get_menu_command();
        if (command == Command::close && may_close())
            return;
        // Serves commands in a chain: choosing New inside an editor ends that editor and creates
        // the next record at once, without waiting for the menu.
        while (command != Command::none)
            command = serve(command);
    }
}

template <class Record>
const Record* LibraryManager<Record>::find(std::string_view name) const
{
    return record_named(library_, name);
}

template <class Record>
void LibraryManager<Record>::show() const
{
    lib_show_manager(menu_);
    show_title();
}

/// Returns the command that was chosen in the editor and is still to be carried out.
template <class Record>
Command LibraryManager<Record>::serve(Command command)
{
    switch (command) {
    case Command::create:
        // The record joins the library before it is edited, and the editor works on it in place.
        // Nothing may be added to the library meanwhile, as that could move the record.
        if (auto record = create())
            return open(library_.emplace_back(std::move(*record)));
        break;
    case Command::open:
        if (Record* record = pick(library_, wording_.open_caption, "Open", last_name_))
            return open(*record);
        break;
    case Command::library_copy:
        copy_record();
        break;
    case Command::library_delete:
        delete_records();
        break;
    default:
        serve_own(command);
    }
    return Command::none;
}

template <class Record>
Command LibraryManager<Record>::open(Record& record)
{
    ui_show_prompt({});
    const Command ending = edit(record);
    // Taken after the edit, which may have renamed the record, so that the next list preselects
    // the current name.
    last_name_ = record.name;
    show();
    // Close in an editor leads back to the manager and doesn't close the library as well.
    return ending == Command::close ? Command::none : ending;
}

template <class Record>
std::optional<std::string> LibraryManager<Record>::ask_free_name(std::string caption, std::string prompt,
                                                                 std::string offered) const
{
    CQuestionDialog question{std::move(caption), std::move(prompt), std::move(offered),
                             max_record_name_length};
    while (const auto answer = question.run()) {
        // The name is brought to its stored form before the test, so " ab1 " is looked up as "AB1"
        // and clashes with an existing record of that name.
        const std::string name = vdu_upcase_trim(*answer);
        if (!name.empty() && !find(name))
            return name;
        // An empty or taken name brings a message and then the question again; only leaving the
        // dialog ends the loop without a name.
        show_error(name.empty() ? std::string{empty_name_refusal}
                                : strprintf(wording_.already_exists, name.c_str()),
                   "Name error");
    }
    return std::nullopt;
}

template <class Record>
void LibraryManager<Record>::copy_record()
{
    const Record* source = pick(library_, wording_.copy_caption, "Copy", last_name_);
    if (!source)
        return;
    const auto name = ask_free_name(wording_.copy_caption, "Please enter name for copy", source->name);
    if (!name)
        return;
    ui_show_prompt(strprintf("%s copied to %s", source->name.c_str(), name->c_str()));
    // The copy is complete before it is appended, since a growing vector may move its records and
    // leave source dangling. The prompt above reads the source for the same reason before the
    // append.
    Record copy = *source;
    copy.name = last_name_ = *name;
    library_.push_back(std::move(copy));
}

template <class Record>
void LibraryManager<Record>::delete_records()
{
    // The list is offered again after each deletion or refusal, until the user leaves it. It is
    // picked from anew, as the erase makes the old pointer useless.
    while (const Record* record = pick(library_, wording_.delete_caption, "Delete", {})) {
        if (in_use(record->name)) {
            show_error(strprintf(wording_.in_use, record->name.c_str()), wording_.cannot_delete_caption);
        } else if (confirm(wording_.confirm_delete, record->name)) {
            // The message needs the record's name, so it must be made before the erase.
            ui_show_prompt(strprintf("%s deleted", record->name.c_str()));
            library_.erase(library_.begin() + (record - library_.data()));
        }
    }
}

template <class Record>
void LibraryManager<Record>::copy_to(const MasterFile& master)
{
    std::string preselected;
    while (const Record* record = pick(library_, master.copy_caption, "Copy", preselected)) {
        // The name points into preselected, which keeps its own copy and stays unchanged until the
        // next round.
        const char* name = (preselected = last_name_ = record->name).c_str();
        ui_show_prompt({});
        // Read again for each record, so that the save, which writes the whole library, builds on
        // what the file holds now, earlier copies included.
        auto target = lib_load_master<Record>(master.path);
        if (!target)
            return;
        const Record* namesake = find_named_record(*target, name);
        // Refusing to overwrite leaves the file alone and goes back to the list with the same
        // record preselected.
        if (namesake && !confirm(strprintf(master.overwrite, name, master.volume), "Copy to master library"))
            continue;
        put(*target, *record, namesake);
        const Result<> saved = save(*target, master.path);
        // A failed save ends the copying with an error. One that the user declined returns to the
        // list without any message, and only a completed one is reported as copied.
        if (went_wrong(saved))
            return show_error(cannot_write(master.path, saved), master_caption);
        if (saved)
            ui_show_prompt(strprintf(master.copied, name, master.volume));
    }
}

template <class Record>
void LibraryManager<Record>::fetch_from(const MasterFile& master)
{
    // Read once, because fetching never changes the master file. The fetched records go into the
    // library in memory.
    auto source = lib_load_master<Record>(master.path);
    if (!source)
        return;
    std::string preselected;
    while (const Record* record = pick(*source, master.fetch_caption, "Copy", preselected)) {
        const char* name = (preselected = record->name).c_str();
        const Record* namesake = find(name);
        if (namesake && !confirm(strprintf(wording_.overwrite_own, name), "Fetch from master library"))
            continue;
        // The record lies in the master's list, so removing its namesake from library_ leaves it
        // in place.
        put(library_, *record, namesake);
        last_name_ = name;
        ui_show_prompt(strprintf(master.fetched, name, master.volume));
    }
}

template <class Record>
bool LibraryManager<Record>::may_close() const
{
    // Without a master path there is nothing to write here, and a library equal to its opening
    // state is not saved again.
    if (!master_path_ || library_ == as_opened_)
        return true;
    const Result<> saved = save(library_, *master_path_);
    // A declined save also lets the library close. After a failure only No does so; Yes and Cancel
    // both keep it open with its changes.
    return !went_wrong(saved) ||
           ask(cannot_write(*master_path_, saved) +
                   "\n\nClick 'Yes' to stay in the library and keep your changes\n"
                   "Click 'No' to close it and discard them",
               master_caption, Buttons::yes_no_cancel, MessageIcon::error, Answer::yes) == Answer::no;
}

// The members are defined in this file, so each record type that has a manager needs its
// instantiation here.
template class LibraryManager<DeviceRecord>;
template class LibraryManager<OutlineRecord>;
// The class instantiations don't provide this free function for use elsewhere, so the outline
// version is instantiated by name.
template std::optional<OutlineLibrary> lib_load_master(const std::string& path);

} // namespace tessel
