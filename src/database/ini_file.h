// Where the suite's private ini file lies. It holds the font of the drawing layer.
#pragma once

#include <string>

namespace tessel {

/// The file that the environment names, else one in the user's configuration folder.
std::string cfg_ini_file_path();

} // namespace tessel
