// The files that all jobs share: master parameters, master outlines and device library volumes.
//
// Loading also takes the predecessor program's files, and asks which of its two generations wrote a
// library when that cannot be told (the newer is assumed without `ask`). Saving asks before it
// overwrites such a file (and refuses without `ask`).
#pragma once

#include "database/devices.h"
#include "database/outlines.h"
#include "database/parameters.h"
#include "database/question.h"
#include "platform/result.h"

namespace tessel {

/// The reason of a save that the user declined, which needs no further message.
inline constexpr std::string_view save_declined_reason = "The file was not overwritten";

Result<JobParameters> decode_master_parameters(std::string_view bytes);
Result<JobParameters> par_load(const std::string& path);
Result<> par_save(const JobParameters& parameters, const std::string& path, const AskUser& ask = {});

Result<OutlineLibrary> lib_ol_load(const std::string& path, const AskUser& ask = {});
Result<> lib_ol_save(const OutlineLibrary& library, const std::string& path, const AskUser& ask = {});

Result<DeviceLibrary> lib_dev_load(const std::string& path, const AskUser& ask = {});
Result<> lib_dev_save(const DeviceLibrary& library, const std::string& path, const AskUser& ask = {});

/// Volumes are the files "defndl.v00" to "defndl.v99" of a folder, in upper or lower case.
constexpr int max_device_volume = 99;
std::string lib_dev_volume_path(const std::string& folder, int volume);
Result<DeviceLibrary> lib_dev_load_volume(const std::string& folder, int volume, const AskUser& ask = {});
Result<> lib_dev_save_volume(const DeviceLibrary& library, const std::string& folder, int volume,
                             const AskUser& ask = {});
/// In ascending order.
std::vector<int> lib_dev_list_volumes(const std::string& folder);

} // namespace tessel
