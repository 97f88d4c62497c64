// How the output modules ask for a file's name, write it and report the outcome.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessel {

/// Nothing when cancelled.
std::optional<std::string> choose_output_file(std::string_view title);

/// Writes a short text. A failure shows the path under `failure_caption`.
bool save_output_text(const std::string& path, std::string_view text, std::string_view failure_caption);

/// The captions of the three boxes that can end the writing of a plot.
struct PlotCaptions {
    std::string_view cannot_create;
    std::string_view aborted;
    std::string_view saved;
};

/// Writes a plot and says how it went.
bool save_plot_file(const std::string& path, std::string_view bytes, const PlotCaptions& captions);

} // namespace tessel
