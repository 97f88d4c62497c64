/*
 * Finds devices for the tray, first in the job library and then in the master volumes, and copies
 * them into the job on import. One volume at a time is held in memory; `list` and `find` share it
 * through `open_volume`, so a run of requests to the same volume loads it once. A device pointer
 * from a volume is good only until another volume is opened.
 */
#include "schematic/editor/master_devices.h"

#include "database/files/master_files.h"
#include "platform/text.h"
#include "schematic/common/circuit_devices.h"

namespace tessel::circuit_editor {

const std::vector<TrayEntry>& MasterDevices::list(Progress& progress)
{
    if (list_)
        return *list_;
    // Made before the loop, so a folder without volumes leaves an empty list that later calls
    // return without searching again.
    list_.emplace();
    progress.status("Locating library volumes");
    for (const int volume : lib_dev_list_volumes(folder_)) {
        progress.status(strprintf("Loading volume %d device list", volume));
        // The empty callback keeps the listing from asking about a volume; one that cannot be
        // loaded is left out.
        if (!open_volume(volume, {}))
            continue;
        for (const DeviceRecord& device : open_devices_) {
            if (!device.name.empty())
                list_->push_back({device.name, volume});
        }
    }
    progress.status("");
    return *list_;
}

const DeviceRecord* MasterDevices::find(const DeviceLibrary& job_library, const TrayEntry& entry,
                                        const AskUser& report)
{
    if (const auto exact = cir_find_device(job_library, entry.name))
        return &job_library[*exact];
    // A second lookup, for a job device that the exact match above does not find.
    if (const DeviceRecord* own = lib_dev_find(job_library, entry.name))
        return own;

    const auto fail = [&](const std::string& caption, const std::string& text) -> const DeviceRecord* {
        if (report)
            report({UserQuestion::Kind::error, caption, text});
        return nullptr;
    };
    const char* const name = entry.name.c_str();
    if (entry.source == tray_source_job_library)
        return fail("Locate tray device", strprintf("Cannot find device %s in job device library.", name));
    const std::string import_caption = "Import library part";
    if (!open_volume(entry.source, report))
        return fail(import_caption,
                    strprintf("Cannot open library volume %d to import '%s'", entry.source, name));
    const auto index = cir_find_device(open_devices_, entry.name);
    if (!index)
        return fail(import_caption,
                    strprintf("Cannot find device '%s' in library volume %d", name, entry.source));
    return &open_devices_[*index];
}

std::optional<int> MasterDevices::import(DeviceLibrary& job_library, const TrayEntry& entry,
                                         const AskUser& report)
{
    const DeviceRecord* device = find(job_library, entry, report);
    if (!device)
        return std::nullopt;
    // The device may have come from the job library itself, perhaps under a name other than the
    // entry's, so the lookup uses the name of the device found. Only a device from a volume goes
    // on to be added.
    if (const auto index = cir_find_device(job_library, device->name))
        return index;
    lib_dev_add(job_library, *device);
    return static_cast<int>(job_library.size()) - 1;
}

bool MasterDevices::open_volume(int volume, const AskUser& ask)
{
    if (open_volume_ == volume)
        return true;
    auto devices = lib_dev_load_volume(folder_, volume, ask);
    if (!devices)
        return false;
    // Number and devices change together, and only after a successful load; a failure leaves the
    // previous volume open and usable.
    open_volume_ = volume;
    open_devices_ = std::move(*devices);
    return true;
}

} // namespace tessel::circuit_editor
