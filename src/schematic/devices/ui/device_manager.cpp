/*
 * Runs the device library manager, either on the job's own devices or on one numbered volume of
 * the master library. The shared manager does the common work and calls back here for titles,
 * creating, editing and the copies between job and master. A master volume is chosen and loaded
 * before its manager starts, while the job's library is handed to a manager and checked in again
 * when that ends. The same lookups serve the dialogs in both cases.
 */
#include "schematic/devices/ui/device_manager.h"

#include "database/checkout.h"
#include "database/config.h"
#include "database/files/master_files.h"
#include "database/job.h"
#include "database/ui/ask.h"
#include "editing/ui/library/library_manager.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "schematic/common/ui/volume_picker.h"
#include "schematic/devices/ui/device_dialogs.h"
#include "schematic/devices/ui/symbol_editor.h"
#include "shell/config_paths.h"

#include <algorithm>

namespace tessel {
namespace {

constexpr LibraryWording wording{
    .open_caption = "Open device",
    .copy_caption = "Copy device",
    .delete_caption = "Delete device",
    .confirm_delete = "Please confirm delete device",
    .cannot_delete_caption = "Cannot delete device",
    .in_use = "Device '%s' is referenced in the circuit schematic",
    .already_exists = device_exists_format,
    .overwrite_own = "Device '%s' is already in your job device library\nShall I overwrite it",
};

// The message formats are left unfilled here, and take the device's name first and then the volume
// number. The captions are complete: volume 3 gives "V03".
MasterFile volume_file(const std::string& folder, int volume)
{
    return {.path = lib_dev_volume_path(folder, volume),
            .volume = volume,
            .copy_caption = strprintf("Copy to volume V%02d", volume),
            .fetch_caption = strprintf("Device volume V%02d", volume),
            .overwrite = "Device '%s' is already in library volume v%02d\nShall I overwrite it",
            .copied = "%s copied to device library volume v%02d",
            .fetched = "%s fetched from library volume v%02d"};
}

// The volume decides both where the library belongs and what the titles say, and doesn't change
// while the manager runs.
class DeviceManager : public LibraryManager<DeviceRecord> {
public:
    /// Without a volume the library is the job's.
    DeviceManager(DeviceLibrary library, const std::string& folder, std::optional<int> volume)
        : LibraryManager(wording, MenuId::device_library, std::move(library),
                         volume ? std::optional{lib_dev_volume_path(folder, *volume)} : std::nullopt),
          folder_(folder), volume_(volume)
    {
    }

private:
    void show_title() const override
    {
        job_set_title(volume_ ? strprintf("Master Device Library ; Volume %d : No device open", *volume_)
                              : "Job Device Library : No device open");
    }

    void show_title_of(const DeviceRecord& device) const
    {
        job_set_title((volume_ ? strprintf("Master Device Library :  Volume %d : ", *volume_)
                               : "Job Device Library : ") +
                      device.name);
    }

    // Devices of a master volume don't count as used, even if the circuit has one of the same
    // name. A job may have no circuit, which must be tested before its devices are read.
    bool in_use(std::string_view name) const override
    {
        return !is_master() && job().circuit &&
               std::ranges::count(job().circuit->devices, name, &CircuitDevice::name) != 0;
    }

    // The functions hold a pointer to this manager, so they must not be kept beyond its life.
    DeviceLookups lookups() const
    {
        return {[this](std::string_view name) { return find(name); },
                [this](std::string_view name) { return in_use(name); }};
    }

    std::optional<DeviceRecord> create() override { return dev_ask_new_device(lookups()); }

    Command edit(DeviceRecord& device) override
    {
        show_title_of(device);
        // The editor calls this back when the properties are asked for. The title is set again
        // afterwards because the device may have been renamed.
        return dev_editor_run(device, [&] {
            dev_edit_properties(device, lookups());
            show_title_of(device);
        });
    }

    void serve_own(Command command) override
    {
        if (command == Command::library_copy_to_master) {
            // The picker returns after each copy, so one device or several can go to various
            // volumes; choosing none ends the loop.
            while (const auto volume =
                       dev_choose_volume("Choose destination volume", "Select", NewVolume::allowed))
                copy_to(volume_file(folder_, *volume));
        } else if (command == Command::library_copy_from_master) {
            // A new volume would have nothing to fetch, so only existing ones can be chosen here.
            while (const auto volume =
                       dev_choose_volume("Choose source volume", "Select", NewVolume::refused))
                fetch_from(volume_file(folder_, *volume));
        }
    }

    std::string folder_;
    std::optional<int> volume_;
};

void manage_master_volume(const std::string& folder)
{
    // The manager's window and title come up before there is a library, to stand behind the volume
    // picker.
    lib_show_manager(MenuId::device_library);
    job_set_title("Master Device Library : No volume open");
    const auto volume = dev_choose_volume("Library volumes", "Open", NewVolume::allowed);
    if (!volume)
        return;
    // The result is tested before the manager is made, so a volume that fails to load is reported
    // and no empty library takes its place.
    if (const auto library = lib_dev_load_volume(folder, *volume, ask_in_message_box))
        DeviceManager{*library, folder, volume}.run();
    else
        show_error("Error occured while loaded the library volume", "Load circuit library volume");
}

void manage_job_library(const std::string& folder)
{
    DeviceManager manager{job().devices, folder, std::nullopt};
    manager.run();
    // Has to follow the run: the manager works on a library of its own, and its changes reach the
    // job only here.
    job_checkin_devices(manager.library());
}

} // namespace

void devlib_module(std::string_view argument)
{
    // Any other argument, also an empty one, means the job's library.
    const bool master = argument == "master";
    blk_reset();
    // The job's library needs the master folder too, for copying to and from the volumes.
    if (const auto folder = path_or_complain(cfg_master_devicelibs_dir())) {
        if (master)
            manage_master_volume(*folder);
        else
            manage_job_library(*folder);
    }
    // Stands outside the condition, so the manager is also left when no folder was found.
    lib_leave_manager(master);
}

} // namespace tessel
