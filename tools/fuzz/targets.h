// The fuzz targets: one for each reader of files. A target hands any bytes to its reader and, if they load,
// uses the result as the program would. It passes by returning; a fault is a crash, a hang, a sanitizer's
// report or an exception.
#pragma once

#include <span>
#include <string_view>

namespace tessel::fuzz {

struct Target {
    std::string_view name; ///< Also that of its folder in tests/corpus.
    void (*run)(std::string_view bytes);
};

/// They need a QApplication and a `Workbench`.
std::span<const Target> targets();

// job_targets.cpp
void design_file(std::string_view bytes);
void routing(std::string_view bytes);
void predecessor_job(std::string_view bytes);
void master_parameters(std::string_view bytes);
void outline_library(std::string_view bytes);
void device_library(std::string_view bytes);
void macro(std::string_view bytes);

// settings_targets.cpp
void font(std::string_view bytes);
void colours(std::string_view bytes);
void user_profile(std::string_view bytes);
void photoplot_settings(std::string_view bytes);
void penplot_settings(std::string_view bytes);

// futurenet_targets.cpp
void futurenet_settings(std::string_view bytes);
void futurenet_pin_list(std::string_view bytes);

// interchange_targets.cpp
void gerber(std::string_view bytes);
void gerber_settings(std::string_view bytes);
void dxf(std::string_view bytes);
void dxf_settings(std::string_view bytes);
void specctra_routes(std::string_view bytes);
void specctra_defaults(std::string_view bytes);

} // namespace tessel::fuzz
