// What the managers of the device and the outline libraries have in common: opening, copying and deleting
// records, exchanging them with a master file, and saving a master library when it is closed.
#pragma once

#include "shell/commands.h"
#include "shell/menus.h"

#include <optional>
#include <string>
#include <vector>

namespace tessel {

/// The texts that name the kind of record. The last three are formats for a record's name.
struct LibraryWording {
    const char* open_caption;
    const char* copy_caption;
    const char* delete_caption;
    const char* confirm_delete;
    const char* cannot_delete_caption;
    const char* in_use;
    const char* already_exists;
    const char* overwrite_own;
};

/// A master library as the other end of a copy. The last three are formats for a name and the volume.
struct MasterFile {
    std::string path;
    int volume = 0;
    std::string copy_caption;
    std::string fetch_caption;
    const char* overwrite;
    const char* copied;
    const char* fetched;
};

/// `Record` is `DeviceRecord` or `OutlineRecord`. Names are compared exactly.
template <class Record>
class LibraryManager {
public:
    using Library = std::vector<Record>;

    /// `master_path` is the file that the library came from, and nothing for a job's library.
    LibraryManager(const LibraryWording& wording, MenuId menu, Library library,
                   std::optional<std::string> master_path);
    virtual ~LibraryManager() = default;

    /// Serves the File menu until the library is closed. A master library that has changed is saved then.
    void run();

    const Library& library() const { return library_; }
    bool is_master() const { return master_path_.has_value(); }
    const Record* find(std::string_view name) const;

protected:
    /// Shows the title for when no record is open.
    virtual void show_title() const = 0;
    /// Asks for a new record; nothing after Cancel.
    virtual std::optional<Record> create() = 0;
    /// Runs the editor, and returns the command that ended it.
    virtual Command edit(Record& record) = 0;
    /// Whether the job refers to the record, which may then not be deleted.
    virtual bool in_use(std::string_view name) const = 0;
    /// Is given every command that the two managers don't serve alike.
    virtual void serve_own(Command command) = 0;

    Library& records() { return library_; }
    /// Asks until the answer is a name that no record has.
    std::optional<std::string> ask_free_name(std::string caption, std::string prompt,
                                             std::string offered) const;
    /// These offer one record after another until the user leaves or a file fails.
    void copy_to(const MasterFile& master);
    void fetch_from(const MasterFile& master);

private:
    void show() const;
    Command serve(Command command);
    Command open(Record& record);
    void copy_record();
    void delete_records();
    bool may_close() const;

    LibraryWording wording_;
    MenuId menu_;
    Library library_;
    Library as_opened_;
    std::optional<std::string> master_path_;
    std::string last_name_;
};

/// Gives the frame a manager's menu, toolbar and mode word.
void lib_show_manager(MenuId menu);

/// Ends a manager's module: back to the start menu from a master library, else to the job menu.
[[noreturn]] void lib_leave_manager(bool master);

/// Nothing after it has told the user why the file can't be read.
template <class Record>
std::optional<std::vector<Record>> lib_load_master(const std::string& path);

} // namespace tessel
