/*
 * Unwraps a path, or shows the reason for its failure in an error box and returns nothing, so that
 * callers need only test the result.
 */
#include "shell/config_paths.h"

#include "platform/ui/message_box.h"

namespace tessel {

std::optional<std::string> path_or_complain(const Result<std::string>& path)
{
    if (path)
        return *path;
    show_error(path.reason(), "Tessel 2 Error");
    return std::nullopt;
}

} // namespace tessel
