// Readers for the files of the text-mode predecessor program, each given a whole file's bytes. A file
// with an offset or a count that points outside it fails as a whole.
#pragma once

#include "database/design.h"
#include "database/question.h"
#include "platform/result.h"

namespace tessel::predecessor {

enum class Generation { older, newer };

/// A job's generation shows in the length of its parameters file.
Generation parameters_generation(std::string_view bytes);
/// A library's shows in the length of its directory; when that fits both or neither, the user is asked.
Generation outline_library_generation(std::string_view bytes, const std::string& path, const AskUser& ask);
Generation device_library_generation(std::string_view bytes, const std::string& path, const AskUser& ask);

struct Lists {
    PartList parts;
    NetList nets;
    NetNames names;
};

Result<JobParameters> read_parameters(std::string_view bytes);
Result<Lists> job_read_dos_pwl(std::string_view bytes, Generation generation);
Result<OutlineLibrary> lib_ol_read_dos(std::string_view bytes, Generation generation);
Result<DeviceLibrary> lib_dev_read_dos(std::string_view bytes, Generation generation);
Result<Circuit> job_read_dos_ncr(std::string_view bytes, Generation generation);
Result<ArtworkLayers> job_read_dos_art(std::string_view bytes, Generation generation);

/// The newer generation's two extra files: the artwork's flags and net codes, and the board profile.
Result<ArtworkLayers> job_read_anf(std::string_view bytes, ArtworkLayers layers);
Result<ItemList> job_read_dos_pro(std::string_view bytes);

/// The outline and the rout path around the board points of a job that has no profile file.
ItemList job_profile_from_points(std::vector<Point> points);

} // namespace tessel::predecessor
