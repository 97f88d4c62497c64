// The master library volumes as one visit to the editor sees them, and the import of their devices.
#pragma once

#include "database/question.h"
#include "platform/progress.h"
#include "schematic/editor/schematic.h"

namespace tessel::circuit_editor {

class MasterDevices {
public:
    explicit MasterDevices(std::string folder) : folder_(std::move(folder)) {}

    /// Every device of every volume that can be read. The list is made when it is first needed.
    const std::vector<TrayEntry>& list(Progress& progress);

    /// The device that a tray entry stands for. The job's own device of that name always comes first.
    /// Null after a failure, which `report`, if given, is told.
    const DeviceRecord* find(const DeviceLibrary& job_library, const TrayEntry& entry, const AskUser& report);

    /// The place of that device in the job library, to which it is added if need be.
    std::optional<int> import(DeviceLibrary& job_library, const TrayEntry& entry, const AskUser& report);

private:
    bool open_volume(int volume, const AskUser& ask);

    std::string folder_;
    std::optional<std::vector<TrayEntry>> list_;
    std::optional<int> open_volume_;
    DeviceLibrary open_devices_;
};

} // namespace tessel::circuit_editor
