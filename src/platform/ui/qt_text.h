// Between the program's byte strings and Qt's: texts stored in jobs are Latin-1, paths are UTF-8.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tessel {

/// For showing any text. Messages may mix job texts and paths, so whatever is well-formed UTF-8 is read
/// as that, and the rest as Latin-1.
QString to_qt(std::string_view text);

/// For a text that is stored in a job or a library.
std::string from_qt(const QString& text);

std::string path_from_qt(const QString& path);

} // namespace tessel
