// Saves a list as a text file of the user's choice.
#pragma once

#include "shell/forms/file_chooser.h"

namespace tessel {

/// A failure is shown to the user.
void save_list_text(const std::string& caption, const FileFilter& filter, std::string_view text);

} // namespace tessel
