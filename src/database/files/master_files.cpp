/*
 * Loads and saves the master parameters, the outline library and the numbered device library
 * volumes. A `MasterForm` holds what differs between the three kinds, while `decode`, `load` and
 * `save` do the shared work with a block codec passed in as a function. Loading chooses by the
 * magic word: bytes that begin otherwise go to the predecessor's reader. Saving first looks at
 * what the path already holds and needs consent to replace a file without the magic word. The
 * volume functions turn numbers into file names and back, then use the plain device library calls.
 */
#include "database/files/master_files.h"

#include "database/files/block_header.h"
#include "database/files/data_set_codecs.h"
#include "database/files/fields.h"
#include "database/predecessor/readers.h"
#include "platform/files.h"
#include "platform/text.h"

#include <set>

namespace tessel {

namespace {

// Followed by two digits in a volume's name. Its length also tells `lib_dev_list_volumes` where
// the number starts.
constexpr std::string_view volume_stem = "defndl.v";

/// A master file is a magic word, the version word and one block.
struct MasterForm {
    // Padded with blanks to 16 characters. The blanks count: they are written to the file and
    // compared on loading.
    std::string_view magic;
    DataSet type;
    const char* caption;
    const char* saving;     ///< What "Tessel is trying to" do, up to the path.
    const char* cancelling; ///< What Cancel cancels.
};

constexpr MasterForm parameters_form{"tessel2spc      ", DataSet::parameters, "Master Parameters",
                                     "save your master parameters\ndata to file",
                                     "saving of your master parameters"};
constexpr MasterForm outlines_form{"tessel2outlines ", DataSet::outlines, "Master Outline Library",
                                   "save your master outline\nlibrary to file",
                                   "saving of your master outlines"};
constexpr MasterForm devices_form{"tessel2flatlib  ", DataSet::devices, "Master Device Library",
                                  "write the device library\nfile", "writing of the device library"};

// Reads the current form, or hands all the bytes, from the first on, to `read_predecessor` when
// the magic word differs. The outcome is the content only if neither the file's cursor nor the
// block's has failed.
template <class Content, class ReadPredecessor>
Result<Content> decode(const MasterForm& form, std::string_view bytes, Content (*read_block)(ByteCursor&),
                       ReadPredecessor read_predecessor)
{
    ByteCursor in{bytes};
    // If fetching the magic word already failed the cursor, that failure is returned and the
    // predecessor's reader is not tried.
    if (in.get_bytes(std::ssize(form.magic)) != form.magic)
        return in.failed() ? Result<Content>{in.status().failure()} : read_predecessor(bytes);

    // Must come before the block is read, because the block readers ask for the version to know
    // which fields are present.
    in.set_version(in.get_i32());
    const DesignFileBlockHeader header = read_block_header(in);
    const int type = static_cast<int>(form.type);
    // With the same number as lower and upper limit, only the form's own type passes. This stops,
    // for example, an outline block from being read as devices.
    in.checked(header.type, type, type, "block type");
    ByteCursor body = in.get_cursor(header.length);
    Content content = read_block(body);
    // The block is read through a cursor of its own, limited to the length in the header. Its
    // failure has to be carried over to `in` before `unless_failed` looks there, or a damaged
    // block would pass as good content.
    in.include_failure_of(body);
    return unless_failed(in, std::move(content));
}

template <class Content, class ReadPredecessor>
Result<Content> load(const MasterForm& form, const std::string& path, Content (*read_block)(ByteCursor&),
                     ReadPredecessor read_predecessor)
{
    const Result<std::string> bytes = read_file(path);
    return bytes ? decode(form, *bytes, read_block, read_predecessor) : bytes.failure();
}

bool may_overwrite(const MasterForm& form, const std::string& path, const AskUser& ask)
{
    // A path that cannot be read, such as one with no file yet, needs no question, nor does a file
    // that starts with this form's magic word. Anything else does, even an empty file or a master
    // file of another kind.
    const Result<std::string> existing = read_file(path);
    if (!existing || existing->starts_with(form.magic))
        return true;
    // An empty `ask` counts as a refusal, so a caller without a user never replaces a foreign
    // file.
    return ask &&
           ask({UserQuestion::Kind::ok_cancel_warning, form.caption,
                strprintf(
                    "Tessel is trying to %s '%s'\n\nThis file may be in the DOS Tessel 1 or 2 format\n\n"
                    "Click 'Ok' to overwrite this file in the Windows Tessel 2 format\n"
                    "Click 'Cancel' to cancel %s",
                    form.saving, path.c_str(), form.cancelling)});
}

template <class Content>
Result<> save(const MasterForm& form, const std::string& path, const AskUser& ask,
              void (*write_block)(BlockWriter&, const Content&), const Content& content)
{
    // Asked before anything is built, so that a refusal leaves the file as it was. The fixed
    // reason lets callers tell a refusal from a real error.
    if (!may_overwrite(form, path, ask))
        return Failure{std::string{save_declined_reason}};
    BlockWriter out;
    out.put_bytes(form.magic);
    out.put_i32(current_file_version);
    out.begin_block(static_cast<int>(form.type));
    write_block(out, content);
    out.end_block();
    // `decode` stops after the one block and does not read this closing header.
    out.put_end_header();
    return out.save(path);
}

std::string volume_name(int volume)
{
    // Two digits with a leading zero: volume 7 gives "defndl.v07".
    return std::string{volume_stem} + strprintf("%02d", volume);
}

} // namespace

// For bytes that are already in memory. It takes the same path as `par_load`, without the file.
Result<JobParameters> decode_master_parameters(std::string_view bytes)
{
    return decode(parameters_form, bytes, par_read_block, predecessor::read_parameters);
}

Result<JobParameters> par_load(const std::string& path)
{
    return load(parameters_form, path, par_read_block, predecessor::read_parameters);
}

Result<> par_save(const JobParameters& parameters, const std::string& path, const AskUser& ask)
{
    return save(parameters_form, path, ask, par_write_block, parameters);
}

Result<OutlineLibrary> lib_ol_load(const std::string& path, const AskUser& ask)
{
    // The generation is worked out only when the magic word is missing, so the user is not asked
    // about a file in the current form.
    return load(outlines_form, path, lib_ol_read_block, [&](std::string_view bytes) {
        return predecessor::lib_ol_read_dos(bytes, predecessor::outline_library_generation(bytes, path, ask));
    });
}

Result<> lib_ol_save(const OutlineLibrary& library, const std::string& path, const AskUser& ask)
{
    return save(outlines_form, path, ask, lib_ol_write_block, library);
}

Result<DeviceLibrary> lib_dev_load(const std::string& path, const AskUser& ask)
{
    return load(devices_form, path, lib_dev_read_block, [&](std::string_view bytes) {
        return predecessor::lib_dev_read_dos(bytes, predecessor::device_library_generation(bytes, path, ask));
    });
}

Result<> lib_dev_save(const DeviceLibrary& library, const std::string& path, const AskUser& ask)
{
    return save(devices_form, path, ask, lib_dev_write_block, library);
}

std::string lib_dev_volume_path(const std::string& folder, int volume)
{
    const std::string name = volume_name(volume);
    // A file found as "DEFNDL.V07" is used under that name, and only without one is the lower-case
    // path made. Saving comes through here too, so it replaces the existing file instead of adding
    // a second spelling beside it.
    return find_file_ignoring_case(folder, name).value_or(join_path(folder, name));
}

Result<DeviceLibrary> lib_dev_load_volume(const std::string& folder, int volume, const AskUser& ask)
{
    return lib_dev_load(lib_dev_volume_path(folder, volume), ask);
}

Result<> lib_dev_save_volume(const DeviceLibrary& library, const std::string& folder, int volume,
                             const AskUser& ask)
{
    return lib_dev_save(library, lib_dev_volume_path(folder, volume), ask);
}

std::vector<int> lib_dev_list_volumes(const std::string& folder)
{
    // A set gives the ascending order and merges two spellings of one volume, which can both exist
    // where file names are case-sensitive.
    std::set<int> volumes;
    for (const std::string& name : list_files(folder)) {
        // "defndl.v12" leaves "12" after the stem and gives 12. The `min` is needed because
        // `substr` throws when its start lies past the end of a shorter name. "defndl.v7" gives 7
        // as well but is dropped below, since volume 7 is called "defndl.v07".
        const int volume = leading_int(name.substr(std::min(volume_stem.size(), name.size())));
        // Only a file that `lib_dev_load_volume` would find again counts: no backup beside it does.
        if (volume >= 0 && volume <= max_device_volume && equal_ignoring_case(name, volume_name(volume)))
            volumes.insert(volume);
    }
    return {volumes.begin(), volumes.end()};
}

} // namespace tessel
