/*
 * Asks for the path of a new file and writes the whole text there in one call; when the choice is
 * cancelled, nothing is written or reported.
 */
#include "lists/ui/save_text.h"

#include "platform/files.h"
#include "platform/ui/message_box.h"

namespace tessel {

void save_list_text(const std::string& caption, const FileFilter& filter, std::string_view text)
{
    const auto chosen = choose_file(
        {.kind = PathKind::new_file, .caption = caption, .filters = {filter}, .default_extension = "txt"});
    if (!chosen)
        return;
    if (const Result<> written = write_file(chosen->path, text); !written)
        show_error("Cannot write " + chosen->path + '\n' + written.reason(), "File create error");
}

} // namespace tessel
