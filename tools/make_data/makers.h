// The makers of the shipped files. Each turns a readable source into the bytes of one file.
#pragma once

#include "platform/result.h"

#include <functional>
#include <string>
#include <string_view>

namespace tessel {

Result<std::string> make_vector_font(std::string_view source);
Result<std::string> make_master_parameters(std::string_view source);
/// Apertures for all the sizes of the master parameters, whose source it takes.
Result<std::string> make_photoplot_settings(std::string_view source);
/// The same apertures, so that our own plots can be read back.
Result<std::string> make_gerber_import_settings(std::string_view source);
Result<std::string> make_master_outlines(std::string_view source);
Result<std::string> make_master_devices(std::string_view source);

/// Builds the sample job from the master files in `shipped_folder`, and saves it among them.
Result<> make_sample_job(const std::string& shipped_folder);

/// For makers that use one of the program's own writers, which take a path.
Result<std::string> bytes_saved_by(const std::function<Result<>(const std::string& path)>& save);

} // namespace tessel
